/*
 * Saves, loads and resets the game's tuning values against preference stores in a temporary
 * folder. The values are static and outlive a test, so the fixture restores the defaults before
 * and after each one. Loading checks each stored value against its key's range and keeps the
 * present value when the stored one is refused.
 */
#include "game/flow/game_parameter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/atomic_file.h"
#include "engine/resources/player_prefs.h"
#include "tests/support/log_capture.h"

namespace vs {
namespace {

class GameParameterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name so that tests don't share a store, and it is emptied
        // first in case an earlier run left files behind.
        folder = std::filesystem::path(::testing::TempDir()) /
                 (std::string("vs_params_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        GameParameter::RestoreDefaults();
    }
    void TearDown() override {
        GameParameter::RestoreDefaults();
        std::filesystem::remove_all(folder);
    }
    // Every persisted value as the store writes it, in a store of its own.
    std::string Written(const char* name) const {
        // The file is read while the store is still open, so saving has to reach the disk by
        // itself. An unreadable file gives an empty string.
        eng::PlayerPrefs prefs(folder / name);
        GameParameter::SaveParameter(prefs);
        return eng::ReadFile(prefs.filePath()).value_or("");
    }
    std::filesystem::path folder;
};

TEST_F(GameParameterTest, EmptyStoreKeepsDefaults) {
    const std::string before = Written("before");
    // Without this, two failed reads would compare equal and the test would pass for nothing.
    ASSERT_FALSE(before.empty());
    eng::PlayerPrefs prefs(folder);
    GameParameter::LoadParameter(prefs);
    EXPECT_EQ(Written("after"), before);
}

TEST_F(GameParameterTest, SavedValuesComeBackWithTheirStoreTypes) {
    {
        eng::PlayerPrefs prefs(folder);
        GameParameter::cycle = 80;
        GameParameter::aiCount = 2;
        GameParameter::clickOffset = 7;
        GameParameter::SaveParameter(prefs);
        // The fallback of -1 differs from each saved value, so a missing key can't pass for a
        // stored one.
        EXPECT_EQ(prefs.GetInt("aiCount", -1), 2);
        EXPECT_FLOAT_EQ(prefs.GetFloat("clickOffset", -1), 7);
        EXPECT_FLOAT_EQ(prefs.GetFloat("cycle", -1), 80);
    }
    // Puts the defaults back in memory, so the values checked below can only come from the file.
    GameParameter::RestoreDefaults();
    eng::PlayerPrefs reloaded(folder);
    GameParameter::LoadParameter(reloaded);
    EXPECT_EQ(GameParameter::cycle, 80);
    EXPECT_EQ(GameParameter::aiCount, 2);
    EXPECT_EQ(GameParameter::clickOffset, 7);
}

TEST_F(GameParameterTest, UnpersistedValuesAreNotStored) {
    eng::PlayerPrefs prefs(folder);
    GameParameter::SaveParameter(prefs);
    EXPECT_FALSE(prefs.HasKey("snailUpperHeight"));
    EXPECT_FALSE(prefs.HasKey("flyingAnimalEndHeight"));
    EXPECT_FALSE(prefs.HasKey("distanceSegment"));
}

// Reset clears the whole store, including keys such as "Rate" that saving the parameters doesn't
// write.
TEST_F(GameParameterTest, ResetDeletesEveryKey) {
    eng::PlayerPrefs prefs(folder);
    prefs.SetString("Rate", "1");
    GameParameter::SaveParameter(prefs);
    GameParameter::OnResetButtonOnClick(prefs);
    EXPECT_FALSE(prefs.HasKey("Rate"));
    EXPECT_FALSE(prefs.HasKey("cycle"));
    // A second store on the same folder shows that the deletion reached the file and not just the
    // first store's memory.
    eng::PlayerPrefs reloaded(folder);
    EXPECT_FALSE(reloaded.HasKey("cycle"));
}

// A stored value outside the key's range is refused (logged by key); the other keys still load.
TEST_F(GameParameterTest, StoredValuesOutsideTheirRangeKeepTheDefault) {
    eng::PlayerPrefs prefs(folder);
    prefs.SetFloat("cycle", 0);            // the map creator would never finish a cycle
    prefs.SetFloat("enterDesertDistance", -1);
    prefs.SetInt("bulletUpperLimit", 2000000000);  // memory runs out
    prefs.SetInt("pepperCycleChange", -2000000000);
    prefs.SetInt("aiCount", -1);
    prefs.SetFloat("clickOffset", 1e30f);
    prefs.SetFloat("buildingMaxDistance", 12);  // in range
    eng::test::LogCapture log;
    GameParameter::LoadParameter(prefs);
    EXPECT_EQ(GameParameter::cycle, 100);
    EXPECT_EQ(GameParameter::enterDesertDistance, 500);
    EXPECT_EQ(GameParameter::bulletUpperLimit, 10);
    EXPECT_EQ(GameParameter::pepperCycleChange, -1);
    EXPECT_EQ(GameParameter::aiCount, 3);
    EXPECT_EQ(GameParameter::clickOffset, 5);
    EXPECT_EQ(GameParameter::buildingMaxDistance, 12);
    // Seven values are stored and six refused, with one log line each; the one in range is loaded
    // silently.
    ASSERT_EQ(log.lines().size(), 6u) << log.Text();
    for (const char* key : {"cycle", "enterDesertDistance", "bulletUpperLimit", "pepperCycleChange", "aiCount",
                            "clickOffset"}) {
        EXPECT_NE(log.Text().find('"' + std::string(key) + '"'), std::string::npos) << key;
    }
}

// Being above zero is not enough: 0.001 is refused as well, and so is 1e9 at the other end. Each
// refusal leaves the default of 100 for the next round.
TEST_F(GameParameterTest, CycleMustBeAPositiveLength) {
    for (float cycle : {0.0f, -100.0f, 0.001f, 1e9f}) {
        SCOPED_TRACE(cycle);
        eng::PlayerPrefs prefs(folder);
        prefs.SetFloat("cycle", cycle);
        eng::test::LogCapture log;
        GameParameter::LoadParameter(prefs);
        EXPECT_EQ(GameParameter::cycle, 100);
        EXPECT_EQ(log.lines().size(), 1u) << log.Text();
    }
}

// Saves the defaults and loads them back. A default outside its own range would be refused and
// logged, so an empty log shows that defaults and ranges agree.
TEST_F(GameParameterTest, EveryDefaultLiesInsideItsRange) {
    eng::PlayerPrefs prefs(folder);
    GameParameter::SaveParameter(prefs);
    eng::test::LogCapture log;
    GameParameter::LoadParameter(prefs);
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

}  // namespace
}  // namespace vs
