// The achievement and daily mission catalogues: what a faulty record costs, and the game's own
// content.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "game/flow/catalogues.h"
#include "game/progress/achievement_config.h"
#include "game/progress/everyday_mission_config.h"
#include "tests/support/log_capture.h"

namespace vs {
namespace {

// With exceptions turned off, a missing or malformed file gives a discarded JSON value instead of
// throwing.
nlohmann::json Resource(const char* path) {
    std::ifstream in(std::filesystem::path(VINESWING_RESOURCES) / path);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(ProgressCataloguesTest, AFaultyFieldCostsThatFieldAndIsLogged) {
    struct Case {
        nlohmann::json record;
        // Tells whether the faulty field ended up at its fallback value.
        std::function<bool(const AchievementItem&)> kept;
    };
    // Each record has a single fault. Targets below 1 become 1, a negative reward becomes 0, an
    // unknown type or reward type falls back to a fixed one, and a name that is not a string ends
    // up empty.
    const Case cases[] = {
        {{{"achievementTarget", 0}}, [](const AchievementItem& a) { return a.achievementTarget == 1; }},
        {{{"achievementTarget", -3}}, [](const AchievementItem& a) { return a.achievementTarget == 1; }},
        {{{"reward", -100}}, [](const AchievementItem& a) { return a.reward == 0; }},
        {{{"type", 14}}, [](const AchievementItem& a) { return a.type == AchievementType::Combo; }},
        {{{"rewardType", 0}}, [](const AchievementItem& a) { return a.rewardType == RewardType::Coin; }},
        {{{"rewardType", "Role"}}, [](const AchievementItem& a) { return a.rewardType == RewardType::Coin; }},
        {{{"chineseName", 5}}, [](const AchievementItem& a) { return a.chineseName.empty(); }},
    };
    for (const Case& c : cases) {
        eng::test::LogCapture log;
        nlohmann::json record = c.record;
        record["id"] = 7;
        // The stray 12 is not an object and must be dropped without taking its neighbour along, so
        // one achievement remains.
        const AchievementConfig config = ParseAchievementConfig({{"achievements", {record, 12}}});
        ASSERT_EQ(config.achievements.size(), 1u) << record;
        EXPECT_EQ(config.achievements[0].id, 7) << record;
        EXPECT_TRUE(c.kept(config.achievements[0])) << record;
        // One line has to cover everything: the faulty field, the many fields the record leaves
        // out and the stray 12.
        EXPECT_EQ(log.lines().size(), 1u) << record << "\n" << log.Text();
    }
    eng::test::LogCapture log;
    // A document without a "missions" list gives no missions and one log line.
    EXPECT_TRUE(ParseEverydayMissionConfig({{"data", nlohmann::json::array()}}).missions.empty());
    EXPECT_EQ(log.lines().size(), 1u);
    // Three faults in one record still leave a mission, because every field falls back on its own.
    const EverydayMissionConfig missions =
        ParseEverydayMissionConfig({{"missions", {{{"missionTarget", 0}, {"reward", -1}, {"type", 6}}}}});
    ASSERT_EQ(missions.missions.size(), 1u);
    EXPECT_EQ(missions.missions[0].missionTarget, 1);
    EXPECT_EQ(missions.missions[0].reward, 0);
    EXPECT_EQ(missions.missions[0].type, MissionType::Login);
}

// Checks the shipped catalogues against each other, since a reward can point into the role or rope
// catalogue.
TEST(ProgressCataloguesTest, EveryAchievementTypeHasAGoalAndRewardsNameRealRolesAndRopes) {
    const AchievementConfig config = ParseAchievementConfig(Resource("Config/AchievementConfig.json"));
    const RoleConfig roles = ParseRoleConfig(Resource("Config/RoleConfig.json"));
    const RopeConfig ropes = ParseRopeConfig(Resource("Config/RopeConfig.json"));
    std::set<AchievementType> types;
    std::set<int> ids;
    for (const AchievementItem& a : config.achievements) {
        // Names the achievement in any failure below, as most of the checks do not print it.
        SCOPED_TRACE(a.englishName);
        types.insert(a.type);
        // insert reports false in second when the id is already in the set, which catches
        // duplicates in the same pass.
        EXPECT_TRUE(ids.insert(a.id).second) << "id " << a.id << " twice";
        EXPECT_FALSE(a.chineseName.empty() || a.englishName.empty() || a.chineseRewardDes.empty() ||
                     a.englishRewardDes.empty());
        EXPECT_FALSE(a.icon.empty());
        // Role 0 and rope 0 are owned from the start: a reward of them would pay nothing.
        switch (a.rewardType) {
            // For roles and ropes the reward is an id that must exist in their catalogue; for
            // coins and diamonds it is an amount.
            case RewardType::Role: EXPECT_TRUE(roles.GetItemByID(a.reward) && a.reward != 0); break;
            case RewardType::Rope: EXPECT_TRUE(ropes.GetItemByID(a.reward) && a.reward != 0); break;
            case RewardType::Coin:
            case RewardType::Diamond: EXPECT_GT(a.reward, 0); break;
        }
    }
    // Several achievements may share a type, which the set counts once. This also fails on an
    // empty catalogue, which the loop would pass without checking anything.
    EXPECT_EQ(types.size(), 14u);
}

TEST(ProgressCataloguesTest, TheDayOffersSixMissionsStartingWithTheLogin) {
    const EverydayMissionConfig config = ParseEverydayMissionConfig(Resource("Config/EverydayMissionConfig.json"));
    // Stops the test on a short list, before missions[0] is read. More than six missions are
    // allowed.
    ASSERT_GE(config.missions.size(), 6u);
    EXPECT_EQ(config.missions[0].type, MissionType::Login);
    for (const EverydayMissionItem& m : config.missions) {
        SCOPED_TRACE(m.englishName);
        EXPECT_FALSE(m.name.empty() || m.englishName.empty());
        // Missions pay only in currency, so the reward is an amount and needs no catalogue lookup.
        EXPECT_TRUE(m.rewardType == RewardType::Coin || m.rewardType == RewardType::Diamond);
        EXPECT_GT(m.reward, 0);
    }
}

}  // namespace
}  // namespace vs
