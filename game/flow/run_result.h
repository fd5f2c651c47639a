#pragma once
// What a run counts while it lasts, what it earns when it ends, and the one way both reach the
// save. The controller keeps the tally, decides the result when the result window opens and
// commits the run once, when it is left for a restart or the menu (or abandoned without a result).
#include <optional>

#include "game/flow/map_type.h"
#include "game/flow/match_place.h"

namespace vs {

class GameSave;

// The run's own counters, from its start (a revival goes on counting).
struct RunTally {
    float distance = 0;  // the furthest x reached
    int specialThing = 0;
    int snail = 0;
    int destroyObstacle = 0;
    int maxCombo = 0;
    int revives = 0;
    int deaths = 0;
    int sprints = 0;
};

// A finished run as the result window shows it.
struct RunResult {
    RunTally tally;
    MapType map = MapType::None;
    bool isMatch = false;
    std::optional<MatchPlace> place;  // decided in a match
    float bestBefore = 0;      // the lifetime best before this run
    int todayDeaths = 0;       // this run's included
    bool record = false;       // beats the lifetime best
    int coins = 0;             // what leaving pays
    bool doubled = false;
    bool shared = false;
};

// What sharing a result pays, at once.
inline constexpr int kShareReward = 20;

// Coins a run earns: its distance at the conversion rate, rounded up to a whole coin. A bad
// distance or rate earns nothing.
int RewardCoin(float distance, float coinConversionRate);

// A run sets a record only by going past the best so far; equalling it is no record.
bool BeatsRecord(float distance, float best);

// The result of a run that ends with this tally, against the save as it stands before the commit.
RunResult DecideRunResult(const RunTally& tally, MapType map, const GameSave* save);

// Adds the run to the save: its totals always; with a result, also the play counts, the map's
// record, a match won and the coins.
void CommitRun(GameSave& save, const RunTally& tally, const RunResult* result);

}  // namespace vs
