#pragma once
// The achievement catalogue, "Config/AchievementConfig": long-term goals measured against the
// save's lifetime statistics. Nothing of an achievement is saved but whether its reward was
// collected; its progress is measured again whenever it is shown.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/progress/reward_type.h"

namespace vs {

// The statistic an achievement measures.
enum class AchievementType : std::int32_t {
    Combo = 0,
    SpecialThing = 1,
    Snail = 2,
    Revive = 3,
    CompetitionFirst = 4,
    ForestDistance = 5,
    CavernDistance = 6,
    DesertDistance = 7,
    ForestPlayNumber = 8,
    CavernPlayNumber = 9,
    DesertPlayNumber = 10,
    ContinuousLogin = 11,
    MaximumDistance = 12,
    Sprint = 13,
};

struct AchievementItem {
    int id = 0;  // keys the save's achievement_<id>
    AchievementType type = AchievementType::Combo;
    std::string chineseName;
    std::string englishName;
    float achievementTarget = 1;
    RewardType rewardType = RewardType::Coin;
    // Coins or diamonds for a currency; the role's or rope's id for a role or rope.
    int reward = 0;
    std::string chineseRewardDes;
    std::string englishRewardDes;
    // The picture template the achievement window puts on the card.
    std::string icon;
    // Measured when shown; never saved.
    float curNumber = 0;
};

struct AchievementConfig {
    std::vector<AchievementItem> achievements;
};

// {"achievements": [...]}. A field of the wrong shape keeps its default and logs; a target that is
// not above zero would make every achievement complete at once, so it is logged and set to 1.
AchievementConfig ParseAchievementConfig(const nlohmann::json& json);

}  // namespace vs
