/*
 * Turns a run's tally into a result and later writes both to the save. DecideRunResult only reads
 * the save, so the result can be shown while the old records still stand; CommitRun then changes
 * them. Deciding after the commit would count the run's deaths twice and compare its distance with
 * itself.
 */
#include "game/flow/run_result.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "game/flow/game_parameter.h"
#include "game/progress/game_save.h"

namespace vs {

int RewardCoin(float distance, float coinConversionRate) {
    const double coins = static_cast<double>(distance) * coinConversionRate;
    // Written as a negation so that NaN, which fails every comparison, also pays 0.
    if (!(coins > 0)) return 0;
    constexpr double kMostCoins = std::numeric_limits<int>::max();
    // Checked before the cast, since converting a double beyond int's range is undefined.
    if (coins >= kMostCoins) return std::numeric_limits<int>::max();
    // 0.1 is not exact as a float: 100 m at 0.1 must pay 10 coins, not 11.
    constexpr double kFloatNoise = 1e-4;
    // 101 m at 0.1 gives about 10.1 and pays 11.
    return static_cast<int>(std::ceil(coins - kFloatNoise));
}

bool BeatsRecord(float distance, float best) { return distance > best; }

RunResult DecideRunResult(const RunTally& tally, MapType map, const GameSave* save) {
    RunResult result;
    result.tally = tally;
    result.map = map;
    result.coins = RewardCoin(tally.distance, GameParameter::coinConversionRate);
    // Without a save the coins still count, but the record flag stays false and the earlier best
    // 0.
    if (!save) return result;
    result.bestBefore = save->totalBestDistance();
    result.todayDeaths = static_cast<int>(save->stat(Period::Today, Stat::Death)) + tally.deaths;
    result.record = BeatsRecord(tally.distance, result.bestBefore);
    return result;
}

void CommitRun(GameSave& save, const RunTally& tally, const RunResult* result) {
    if (save.todayBestDistance() < tally.distance) {
        eng::Log::Info("今日新纪录");
        save.SetTodayBestDistance(tally.distance);
    }
    if (save.totalBestDistance() < tally.distance) {
        eng::Log::Info("历史新纪录");
        save.SetTotalBestDistance(tally.distance);
    }
    if (save.todayMaxCombo() < tally.maxCombo) save.SetTodayMaxCombo(tally.maxCombo);
    if (save.totalMaxCombo() < tally.maxCombo) save.SetTotalMaxCombo(tally.maxCombo);
    save.AddStat(Stat::Distance, tally.distance);
    save.AddStat(Stat::DestroyObstacle, tally.destroyObstacle);
    save.AddStat(Stat::SpecialThing, tally.specialThing);
    save.AddStat(Stat::Snail, tally.snail);
    save.AddStat(Stat::Death, tally.deaths);
    save.AddStat(Stat::Revive, tally.revives);
    save.AddStat(Stat::Sprint, tally.sprints);
    // A run abandoned before its result keeps the totals above but counts as no play and pays no
    // coins.
    if (!result) return;
    save.AddStat(Stat::PlayNumber, 1);
    if (result->map != MapType::None) {
        const int map = static_cast<int>(result->map);
        save.AddMapPlayNumber(map, 1);
        // The strict comparison leaves an equalled record unwritten.
        if (save.GetMapBestDistance(map) < tally.distance) save.SetMapBestDistance(map, tally.distance);
    }
    if (result->place && result->place->won()) save.AddStat(Stat::CompetitionFirst, 1);
    save.AddCoin(result->coins);
}

}  // namespace vs
