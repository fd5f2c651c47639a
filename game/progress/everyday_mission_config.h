#pragma once
// The daily mission catalogue, "Config/EverydayMissionConfig": small goals for one calendar day,
// measured against the save's statistics of the day. Entry 0 is the login mission; every day
// offers the first six entries.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/progress/reward_type.h"

namespace vs {

enum class MissionType : std::int32_t {
    Login = 0,
    Distance = 1,       // the day's best single run, metres
    DistanceTotal = 2,  // all runs of the day, metres
    PlayNumber = 3,
    PlayTime = 4,  // minutes
    SpecialThing = 5,
};

struct EverydayMissionItem {
    int id = 0;
    MissionType type = MissionType::Login;
    std::string name;  // Chinese
    std::string englishName;
    float missionTarget = 1;
    // Coins or diamonds; another type pays nothing.
    RewardType rewardType = RewardType::Coin;
    int reward = 0;
    int missionPoint = 0;
};

struct EverydayMissionConfig {
    std::vector<EverydayMissionItem> missions;
};

// {"missions": [...]}, read as the achievement catalogue is.
EverydayMissionConfig ParseEverydayMissionConfig(const nlohmann::json& json);

}  // namespace vs
