/*
 * Measures achievements against the save and pays out their rewards. AchievementProgress turns an
 * achievement's type into a number, SetProgress stores it in curNumber, and the completeness test,
 * the claim test and the progress ordering all read that field, so measuring has to come first.
 * The catalogue is loaded in Awake; the save is looked up again on each call, and a scene without
 * one gives no progress and no payment.
 */
#include "game/progress/achievement_manager.h"

#include <algorithm>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"
#include "game/progress/game_save.h"

namespace vs {
namespace {

// Map indices as passed to the save. Their order differs from AchievementType, which lists the
// cavern before the desert, so one cannot be computed from the other.
constexpr int kForest = 0, kDesert = 1, kCavern = 2;
// What a collected streak achievement reads at least.
constexpr float kCollectedStreak = 2;

float Statistic(const GameSave& save, Stat stat) { return static_cast<float>(save.stat(Period::Total, stat)); }

// The clamp keeps an overshoot from outranking others: 15 of 10 counts as 1, not 1.5. The division
// relies on a target above zero, which the catalogue's parser is declared to ensure.
float ProgressShare(const AchievementItem& item) { return std::clamp(item.curNumber / item.achievementTarget, 0.0f, 1.0f); }

}  // namespace

float AchievementProgress(const AchievementItem& item, const GameSave& save) {
    switch (item.type) {
        case AchievementType::Combo: return Statistic(save, Stat::MaxCombo);
        case AchievementType::SpecialThing: return Statistic(save, Stat::SpecialThing);
        case AchievementType::Snail: return Statistic(save, Stat::Snail);
        case AchievementType::Revive: return Statistic(save, Stat::Revive);
        case AchievementType::CompetitionFirst: return Statistic(save, Stat::CompetitionFirst);
        case AchievementType::ForestDistance: return save.GetMapBestDistance(kForest);
        case AchievementType::CavernDistance: return save.GetMapBestDistance(kCavern);
        case AchievementType::DesertDistance: return save.GetMapBestDistance(kDesert);
        case AchievementType::ForestPlayNumber: return static_cast<float>(save.GetMapPlayNumber(kForest));
        case AchievementType::CavernPlayNumber: return static_cast<float>(save.GetMapPlayNumber(kCavern));
        case AchievementType::DesertPlayNumber: return static_cast<float>(save.GetMapPlayNumber(kDesert));
        case AchievementType::ContinuousLogin:
            // Reading 2 alone would turn a collected 7-day streak back into 2 of 7.
            if (!save.GetAchievementReward(item.id)) return std::max(kCollectedStreak, item.achievementTarget);
            return static_cast<float>(save.continuousLogin());
        case AchievementType::MaximumDistance: return Statistic(save, Stat::BestDistance);
        case AchievementType::Sprint: return Statistic(save, Stat::Sprint);
    }
    // Reached only by a type value outside the enumerators; 0 stays below any positive target, so
    // such an achievement is never complete.
    return 0;
}

bool IsClaimable(const AchievementItem& item, const GameSave& save) {
    return IsComplete(item) && save.GetAchievementReward(item.id);
}

int AchievementSoreByID::Compare(const AchievementItem& x, const AchievementItem& y) const {
    return x.id < y.id ? -1 : x.id > y.id ? 1 : 0;
}

// Both items need curNumber measured beforehand, as nothing here refreshes it.
int AchievementSoreByProgress::Compare(const AchievementItem& x, const AchievementItem& y) const {
    const auto score = [this](const AchievementItem& item) {
        return ProgressShare(item) + (save.GetAchievementReward(item.id) ? 0.0f : 1.0f);
    };
    const float a = score(x), b = score(y);
    // Higher scores go first: 9 of 10 beats 5 of 10 when their flags are equal. The result is
    // never 0; items equal in score and id give 1 both ways, which the call operator turns into
    // false, as std::sort needs for equals.
    return a > b || (a == b && x.id < y.id) ? -1 : 1;
}

AchievementManager* AchievementManager::existing() { return eng::Scene::ActivePart<AchievementManager>(); }

void AchievementManager::Awake() {
    scene().Claim<AchievementManager>(*this);
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (auto table = resources ? resources->Load<eng::JsonAsset>(configPath) : nullptr) {
        config = ParseAchievementConfig(table->value);
    } else {
        // The config stays empty after a failed load, so counting finds nothing and the game goes
        // on.
        eng::Log::Error("achievements: no catalogue \"" + configPath + "\"; there are none to reach");
    }
}

void AchievementManager::SetProgress(AchievementItem& item) const {
    const GameSave* save = GameSave::existing();
    item.curNumber = save ? AchievementProgress(item, *save) : 0;
}

int AchievementManager::GetNotReceivedNumber() {
    const GameSave* save = GameSave::existing();
    if (!save) return 0;
    int count = 0;
    // Iterates by reference, so the count also refreshes curNumber throughout the catalogue.
    for (AchievementItem& item : config.achievements) {
        SetProgress(item);
        if (IsClaimable(item, *save)) ++count;
    }
    return count;
}

bool AchievementManager::Receive(const AchievementItem& item, int multiple) {
    // If the check lets the call go on, an unexpected multiple falls back to the single reward.
    if (!VS_CHECK(multiple == 1 || multiple == 2)) multiple = 1;
    GameSave* save = GameSave::existing();
    if (!save) return false;
    // The caller's item is const and its curNumber may be out of date, so a copy is measured and
    // the decision rests on the save as it is now.
    AchievementItem measured = item;
    SetProgress(measured);
    if (!IsClaimable(measured, *save)) return false;
    save->SetAchievementReward(item.id, true);
    // Only currencies take the multiple. For a role or rope the reward is an id, and doubling it
    // would name a different one.
    switch (item.rewardType) {
        case RewardType::Coin: save->AddCoin(RewardAmount(item.reward, multiple)); break;
        case RewardType::Diamond: save->AddDiamond(RewardAmount(item.reward, multiple)); break;
        case RewardType::Role: save->SetRole(item.reward, true); break;
        case RewardType::Rope: save->SetRope(item.reward, true); break;
    }
    // Raised last, so a listener that reads the save finds the reward already entered.
    onAchievementReceive.Raise();
    return true;
}

}  // namespace vs
