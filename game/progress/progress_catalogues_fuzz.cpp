// Any JSON as the achievement and the daily mission catalogue, then what the game reads of them.
#include "game/progress/achievement_config.h"
#include "game/progress/everyday_mission_config.h"
#include "game/progress/reward_type.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = eng::fuzz::Json(data, size);
    if (json.is_discarded()) return 0;
    for (const vs::AchievementItem& item : vs::ParseAchievementConfig(json).achievements) {
        if (!(item.achievementTarget > 0) || item.reward < 0) __builtin_trap();
        (void)vs::RewardAmount(item.reward, 2);
    }
    for (const vs::EverydayMissionItem& item : vs::ParseEverydayMissionConfig(json).missions) {
        if (!(item.missionTarget > 0) || item.reward < 0) __builtin_trap();
    }
    return 0;
}
