#include "game/flow/game_parameter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/player_prefs.h"
#include "game/swing/player_control.h"

namespace vs {
namespace {

class GameParameterTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    std::filesystem::path folder;
};

TEST_F(GameParameterTest, EmptyStoreKeepsDefaults) {
    eng::PlayerPrefs prefs(folder);
    GameParameter::LoadParameter(prefs);
    EXPECT_EQ(GameParameter::cycle, 100);
    EXPECT_EQ(GameParameter::gueriteMaxStorey, 7);
    EXPECT_FLOAT_EQ(GameParameter::comboVelocityIncrease, 0.02f);
    EXPECT_EQ(PlayerControl::offsetRange, 5);
}

TEST_F(GameParameterTest, SavedValuesComeBackWithTheirStoreTypes) {
    {
        eng::PlayerPrefs prefs(folder);
        GameParameter::cycle = 80;
        GameParameter::aiCount = 2;
        PlayerControl::offsetRange = 7;
        GameParameter::SaveParameter(prefs);
        EXPECT_EQ(prefs.GetInt("aiCount", -1), 2);
        EXPECT_FLOAT_EQ(prefs.GetFloat("clickOffset", -1), 7);
        EXPECT_FLOAT_EQ(prefs.GetFloat("cycle", -1), 80);
    }
    GameParameter::RestoreDefaults();
    eng::PlayerPrefs reloaded(folder);
    GameParameter::LoadParameter(reloaded);
    EXPECT_EQ(GameParameter::cycle, 80);
    EXPECT_EQ(GameParameter::aiCount, 2);
    EXPECT_EQ(PlayerControl::offsetRange, 7);
}

TEST_F(GameParameterTest, UnpersistedValuesAreNotStored) {
    eng::PlayerPrefs prefs(folder);
    GameParameter::SaveParameter(prefs);
    EXPECT_FALSE(prefs.HasKey("snailUpperHeight"));
    EXPECT_FALSE(prefs.HasKey("flyingAnimalEndHeight"));
    EXPECT_FALSE(prefs.HasKey("distanceSegment"));
}

TEST_F(GameParameterTest, ResetDeletesEveryKey) {
    eng::PlayerPrefs prefs(folder);
    prefs.SetString("Rate", "1");
    GameParameter::SaveParameter(prefs);
    GameParameter::OnResetButtonOnClick(prefs);
    EXPECT_FALSE(prefs.HasKey("Rate"));
    EXPECT_FALSE(prefs.HasKey("cycle"));
    eng::PlayerPrefs reloaded(folder);
    EXPECT_FALSE(reloaded.HasKey("cycle"));
}

}  // namespace
}  // namespace vs
