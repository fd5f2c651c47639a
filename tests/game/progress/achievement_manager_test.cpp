/*
 * Checks how achievements are measured, paid out and sorted, against a save opened in a small test
 * scene. A test writes statistics to the save, Add puts an item in the manager's catalogue and
 * measures it, and Receive pays the reward if the item is complete and not yet collected. The
 * statistics come first because an item is measured as it is added. Sorting and
 * AchievementProgress read the same save, so they can tell a collected item from an open one.
 */
#include "game/progress/achievement_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/progress/game_save.h"
#include "tests/support/game_scene.h"
#include "tests/support/open_save.h"

namespace vs {
namespace {

// Progress is left unmeasured for Add to fill in. The defaults pay 100 coins, for tests in which
// the reward does not matter.
AchievementItem Achievement(int id, AchievementType type, float target, RewardType rewardType = RewardType::Coin,
                            int reward = 100) {
    AchievementItem item;
    item.id = id;
    item.type = type;
    item.achievementTarget = target;
    item.rewardType = rewardType;
    item.reward = reward;
    return item;
}

class AchievementManagerTest : public ::testing::Test {
protected:
    // The manager's catalogue with the item's progress measured.
    AchievementItem& Add(AchievementItem item) {
        achievements.config.achievements.push_back(item);
        // This refers to the element inside the catalogue, and a later push_back may move the
        // elements. Tests that need an item after another Add therefore keep a copy of it.
        AchievementItem& added = achievements.config.achievements.back();
        achievements.SetProgress(added);
        return added;
    }

    // Members are built in this order: the scene has to exist before the save is opened on it and
    // the manager is created in it.
    testing::GameScene game;
    testing::OpenSave save{game};
    AchievementManager& achievements = game.scene.CreateObject("Achievements").AddComponent<AchievementManager>();
};

// Each type reads its own statistic: the maps are forest 0, desert 1, cavern 2, so the cavern and
// desert rows read them the other way round from their order in the type list.
TEST_F(AchievementManagerTest, EachTypeMeasuresItsLifetimeStatistic) {
    struct Case {
        AchievementType type;
        std::function<void(GameSave&)> play;
        float progress;
    };
    const Case cases[] = {
        {AchievementType::Combo, [](GameSave& s) { s.SetStat(Period::Total, Stat::MaxCombo, 12); }, 12},
        {AchievementType::SpecialThing, [](GameSave& s) { s.SetStat(Period::Total, Stat::SpecialThing, 33); }, 33},
        {AchievementType::Snail, [](GameSave& s) { s.SetStat(Period::Total, Stat::Snail, 4); }, 4},
        {AchievementType::Revive, [](GameSave& s) { s.SetStat(Period::Total, Stat::Revive, 2); }, 2},
        {AchievementType::CompetitionFirst, [](GameSave& s) { s.SetStat(Period::Total, Stat::CompetitionFirst, 3); }, 3},
        {AchievementType::ForestDistance, [](GameSave& s) { s.SetMapBestDistance(0, 410.5f); }, 410.5f},
        {AchievementType::DesertDistance, [](GameSave& s) { s.SetMapBestDistance(1, 220); }, 220},
        {AchievementType::CavernDistance, [](GameSave& s) { s.SetMapBestDistance(2, 130); }, 130},
        {AchievementType::ForestPlayNumber, [](GameSave& s) { s.AddMapPlayNumber(0, 8); }, 8},
        {AchievementType::DesertPlayNumber, [](GameSave& s) { s.AddMapPlayNumber(1, 6); }, 6},
        {AchievementType::CavernPlayNumber, [](GameSave& s) { s.AddMapPlayNumber(2, 5); }, 5},
        {AchievementType::ContinuousLogin, [](GameSave& s) { s.SetContinuousLogin(3); }, 3},
        {AchievementType::MaximumDistance, [](GameSave& s) { s.SetStat(Period::Total, Stat::BestDistance, 999); }, 999},
        {AchievementType::Sprint, [](GameSave& s) { s.SetStat(Period::Total, Stat::Sprint, 21); }, 21},
    };
    // Every statistic a different value, so a type that reads the wrong one shows.
    for (const Case& c : cases) c.play(*save);
    for (const Case& c : cases) {
        // The target of 1000 lies above every value, 999 being the largest, so none of the rows is
        // complete.
        EXPECT_FLOAT_EQ(AchievementProgress(Achievement(1, c.type, 1000), *save), c.progress)
            << static_cast<int>(c.type);
    }
}

TEST_F(AchievementManagerTest, ReachingTheTargetExactlyCompletesIt) {
    save->SetMapBestDistance(0, 500);
    EXPECT_TRUE(IsComplete(Add(Achievement(1, AchievementType::ForestDistance, 500))));
    EXPECT_FALSE(IsComplete(Add(Achievement(2, AchievementType::ForestDistance, 500.5f))));
}

TEST_F(AchievementManagerTest, ACollectedRewardIsPaidOnceAndCountedNoMore) {
    save->SetStat(Period::Total, Stat::Sprint, 10);
    const AchievementItem sprint = Add(Achievement(4, AchievementType::Sprint, 10, RewardType::Coin, 150));
    Add(Achievement(5, AchievementType::Sprint, 10, RewardType::Diamond, 20));
    Add(Achievement(6, AchievementType::Sprint, 11));
    // Sprint stands at 10, so ids 4 and 5 are complete and id 6, which needs 11, is not.
    EXPECT_EQ(achievements.GetNotReceivedNumber(), 2);
    int raised = 0;
    const eng::Subscription counted = achievements.onAchievementReceive.Listen([&] { ++raised; });
    const int coins = save->coin();

    EXPECT_TRUE(achievements.Receive(sprint, 2));
    // The second argument multiplies the reward: 150 coins taken twice is 300.
    EXPECT_EQ(save->coin(), coins + 300);
    // False is the mark of a collected reward here, the reverse of what the name suggests.
    EXPECT_FALSE(save->GetAchievementReward(4));
    EXPECT_EQ(achievements.GetNotReceivedNumber(), 1);
    // The item handed in is the same unchanged copy, so the refusal has to come from what was
    // recorded at the first collection.
    EXPECT_FALSE(achievements.Receive(sprint, 2));
    EXPECT_EQ(save->coin(), coins + 300);
    EXPECT_EQ(raised, 1);
    // Not complete: nothing to collect.
    EXPECT_FALSE(achievements.Receive(achievements.config.achievements[2], 1));
}

TEST_F(AchievementManagerTest, RewardsPayTheirKindAndOnlyCurrencyIsDoubled) {
    struct Case {
        RewardType type;
        int reward;
        int coins, diamonds;
    };
    save->SetStat(Period::Total, Stat::Revive, 1);
    const Case cases[] = {
        {RewardType::Coin, 40, 80, 0},
        {RewardType::Diamond, 20, 0, 40},
        {RewardType::Role, 3, 0, 0},
        {RewardType::Rope, 5, 0, 0},
    };
    // Each row needs an id of its own, because collection is recorded by id and a repeated one
    // would be refused as already paid.
    int id = 10;
    for (const Case& c : cases) {
        const int coins = save->coin(), diamonds = save->diamond();
        ASSERT_TRUE(achievements.Receive(Add(Achievement(++id, AchievementType::Revive, 1, c.type, c.reward)), 2));
        EXPECT_EQ(save->coin() - coins, c.coins);
        EXPECT_EQ(save->diamond() - diamonds, c.diamonds);
    }
    // The unlocked role and rope are the ones the reward names, not twice their ids.
    EXPECT_TRUE(save->GetRole(3));
    EXPECT_FALSE(save->GetRole(6));
    EXPECT_TRUE(save->GetRope(5));
    EXPECT_FALSE(save->GetRope(10));
}

TEST_F(AchievementManagerTest, ACollectedStreakStaysCompleteWhenTheStreakBreaks) {
    save->SetContinuousLogin(7);
    const AchievementItem twoDays = Add(Achievement(1, AchievementType::ContinuousLogin, 2));
    const AchievementItem week = Add(Achievement(2, AchievementType::ContinuousLogin, 7));
    ASSERT_TRUE(achievements.Receive(twoDays, 1));
    ASSERT_TRUE(achievements.Receive(week, 1));
    // The streak falls below both targets after they were collected. A collected item then reports
    // its target, 2 or 7, and not the current 1, so it cannot turn incomplete again.
    save->SetContinuousLogin(1);
    EXPECT_FLOAT_EQ(AchievementProgress(twoDays, *save), 2);
    EXPECT_FLOAT_EQ(AchievementProgress(week, *save), 7);
    // An uncollected one follows the streak.
    EXPECT_FLOAT_EQ(AchievementProgress(Achievement(3, AchievementType::ContinuousLogin, 7), *save), 1);
    EXPECT_EQ(achievements.GetNotReceivedNumber(), 0);
}

TEST_F(AchievementManagerTest, SortingPutsCollectedThenCompleteThenTheRestByProgress) {
    save->SetStat(Period::Total, Stat::Snail, 5);
    std::vector<AchievementItem> list = {
        Add(Achievement(1, AchievementType::Snail, 10)),  // 0.5
        Add(Achievement(2, AchievementType::Snail, 5)),   // complete
        Add(Achievement(3, AchievementType::Snail, 5)),   // complete, collected below
        Add(Achievement(4, AchievementType::Snail, 50)),  // 0.1
        Add(Achievement(0, AchievementType::Snail, 10)),  // 0.5, the smaller id
    };
    // The copies in list do not change when one is collected, which is why the comparer is given
    // the save.
    ASSERT_TRUE(achievements.Receive(list[2], 1));
    std::sort(list.begin(), list.end(), AchievementSoreByProgress{*save});
    std::vector<int> order;
    for (const AchievementItem& item : list) order.push_back(item.id);
    // Id 3 is collected and id 2 complete. Ids 0 and 1 tie at 0.5 and the smaller id goes first,
    // then id 4 comes last at 0.1.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 0, 1, 4}));
    // The comparer's own answers: -1 when x goes first, 1 otherwise, also against itself.
    const AchievementSoreByProgress compare{*save};
    EXPECT_EQ(compare.Compare(list[0], list[1]), -1);
    EXPECT_EQ(compare.Compare(list[1], list[0]), 1);
    EXPECT_EQ(compare.Compare(list[2], list[2]), 1);
    // The comparer by id, unlike the one by progress, answers zero for an item against itself.
    EXPECT_EQ(AchievementSoreByID{}.Compare(list[2], list[2]), 0);
}

}  // namespace
}  // namespace vs
