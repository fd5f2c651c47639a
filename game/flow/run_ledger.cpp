/*
 * An empty result_ means the run has not ended, so doubling and sharing are refused until Finish
 * fills it, and again once Commit clears it.
 */
#include "game/flow/run_ledger.h"

#include <limits>

#include "engine/core/log.h"

namespace vs {

const RunResult& RunLedger::Finish(RunResult result) { return result_.emplace(result); }

bool RunLedger::DoubleCoins() {
    if (!result_ || result_->doubled) return false;
    result_->doubled = true;
    constexpr int kMost = std::numeric_limits<int>::max();
    // Halving the limit tests for overflow before multiplying: 1073741823 doubles to 2147483646,
    // and anything higher becomes the limit.
    result_->coins = result_->coins > kMost / 2 ? kMost : result_->coins * 2;
    return true;
}

bool RunLedger::Share() {
    if (!result_ || result_->shared) return false;
    result_->shared = true;
    return true;
}

void RunLedger::Commit(GameSave* save) {
    if (save) {
        CommitRun(*save, tally_, result());
    } else {
        eng::Log::Warning("run: no save open; the run's totals are not kept");
    }
    // Cleared only after CommitRun, which reads both through references into this ledger.
    tally_ = {};
    result_.reset();
}

}  // namespace vs
