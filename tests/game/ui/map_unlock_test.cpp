/*
 * Checks when a map is open and what buying it costs. The first tests give the rule its numbers
 * directly; the purchase tests go through a real save opened in a temporary folder, where the best
 * distance on the previous map, the coins and the bought maps are kept. Both use the same sample
 * map, so its distance of 1000 and price of 800 are the limits tested on either side.
 */
#include "game/ui/menu/map_unlock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/atomic_file.h"
#include "game/progress/game_save.h"
#include "tests/platform/temp_folder.h"
#include "tests/support/log_capture.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

MapItem Desert() {
    MapItem desert;
    desert.type = MapType::Desert;
    desert.unlockMapType = MapType::Forest;
    desert.unlockDistance = 1000;
    desert.unlockCoin = 800;
    return desert;
}

TEST(MapUnlockTest, OpensByTheDistanceOnThePreviousMapOrByCoins) {
    struct Case {
        const char* what;
        float prerequisiteBest;
        bool bought;
        bool unlocked;
        float fraction;
    };
    // The fraction is the best distance over the 1000 needed, held at 1: 500 gives 0.5 and 1500
    // still gives 1. A purchase opens the map but leaves the bar alone, so a best of 10 stays at
    // 0.01.
    const Case cases[] = {
        {"nothing reached yet", 0, false, false, 0},
        {"half way", 500, false, false, 0.5f},
        {"just short", 999.9f, false, false, 0.9999f},
        {"reached exactly", 1000, false, true, 1},
        {"beyond: the bar stays full", 1500, false, true, 1},
        {"bought with coins", 10, true, true, 0.01f},
    };
    for (const Case& c : cases) {
        const MapProgress progress = MapProgressOf(Desert(), c.prerequisiteBest, c.bought);
        EXPECT_EQ(progress.unlocked, c.unlocked) << c.what;
        EXPECT_NEAR(progress.fraction, c.fraction, 1e-4f) << c.what;
        EXPECT_EQ(progress.prerequisiteBest, c.prerequisiteBest) << c.what;
    }
}

// With no previous map the distance is not looked at: a best of 0 against 5000 still gives an open
// map and a full bar.
TEST(MapUnlockTest, AMapWithoutPrerequisiteIsNeverLocked) {
    MapItem forest;
    forest.type = MapType::Forest;
    forest.unlockMapType = MapType::None;
    forest.unlockDistance = 5000;  // ignored without a map to reach it on
    const MapProgress progress = MapProgressOf(forest, 0, false);
    EXPECT_TRUE(progress.unlocked);
    EXPECT_EQ(progress.fraction, 1);
}

class MapPurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto text = eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml");
        ASSERT_TRUE(text);
        save.Open(folder.path(), *text);
    }
    // Declared first, so that it is already listening when the save below is created. The scene
    // must likewise come before the save, which is a component living in it.
    eng::test::LogCapture log;  // the save wakes without a platform and says so
    eng::test::TempFolder folder;
    testing::GameScene game;
    GameSave& save = game.scene.CreateObject("GameSave").AddComponent<GameSave>();
};

TEST_F(MapPurchaseTest, ExactlyThePriceBuysTheMapAndLeavesNoCoins) {
    // Exactly the price, so a comparison that asked for more than 800 would refuse the sale.
    save.SetCoin(800);
    ASSERT_FALSE(ReadMapProgress(Desert(), save).unlocked);
    EXPECT_TRUE(BuyMap(Desert(), save));
    EXPECT_EQ(save.coin(), 0);
    EXPECT_TRUE(save.GetMapCoinUnlock(static_cast<int>(MapType::Desert)));
    EXPECT_TRUE(ReadMapProgress(Desert(), save).unlocked);
}

// One coin short: the refusal must leave all 799 coins, with no part payment.
TEST_F(MapPurchaseTest, ShortOfCoinsNothingIsTakenAndTheMapStaysShut) {
    save.SetCoin(799);
    EXPECT_FALSE(BuyMap(Desert(), save));
    EXPECT_EQ(save.coin(), 799);
    EXPECT_FALSE(ReadMapProgress(Desert(), save).unlocked);
}

TEST_F(MapPurchaseTest, TheSavedBestDistanceOnThePreviousMapOpensIt) {
    // The distance is stored under the forest, the map the desert depends on, and not under the
    // desert itself. No coins are spent here, so the distance alone opens it.
    save.SetMapBestDistance(static_cast<int>(MapType::Forest), 1000);
    const MapProgress progress = ReadMapProgress(Desert(), save);
    EXPECT_TRUE(progress.unlocked);
    EXPECT_EQ(progress.prerequisiteBest, 1000);
}

}  // namespace
}  // namespace vs
