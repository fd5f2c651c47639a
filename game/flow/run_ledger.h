#pragma once
// The books of one run: its tally while it lasts, its result once it has ended, and the commit
// of both to the save, which happens once per run whichever way the run is left.
#include <optional>

#include "game/flow/run_result.h"

namespace vs {

class GameSave;

class RunLedger {
public:
    RunTally& tally() { return tally_; }
    const RunTally& tally() const { return tally_; }
    // The ended run's result, until the run is committed.
    const RunResult* result() const { return result_ ? &*result_ : nullptr; }

    // Records the result the run ended with.
    const RunResult& Finish(RunResult result);
    // The result's coins doubled, once.
    bool DoubleCoins();
    // Marks the result shared, once; true when the share reward is due.
    bool Share();
    // Adds the run to the save and starts the next one from nothing.
    void Commit(GameSave* save);

private:
    RunTally tally_;
    std::optional<RunResult> result_;
};

}  // namespace vs
