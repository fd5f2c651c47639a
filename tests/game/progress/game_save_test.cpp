#include "game/progress/game_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/atomic_file.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

std::string TemplateText() {
    return eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml").value_or("");
}

class GameSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 (std::string("vs_save_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    GameSave& Open() {
        GameSave& save = game.scene.CreateObject("GameSave").AddComponent<GameSave>();
        save.Open(folder, TemplateText());
        return save;
    }
    void WriteFile(const std::string& text) { ASSERT_TRUE(eng::WriteFileAtomically(folder / "save.xml", text)); }
    std::string File() const { return eng::ReadFile(folder / "save.xml").value_or(""); }
    // The template with one edit: the first occurrence of `from` replaced by `to`.
    static std::string Edited(const std::string& from, const std::string& to) {
        std::string text = TemplateText();
        const auto at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }

    std::filesystem::path folder;
    testing::GameScene game;
};

TEST_F(GameSaveTest, FreshInstallWritesTheTemplateAtOnce) {
    GameSave& save = Open();
    EXPECT_TRUE(std::filesystem::exists(folder / "save.xml"));
    EXPECT_TRUE(save.firstEnter());
    EXPECT_FALSE(save.finishGuide());
    EXPECT_TRUE(save.GetRole(0));
    EXPECT_TRUE(save.GetRope(0));
    EXPECT_FALSE(save.GetRole(1));
}

TEST_F(GameSaveTest, ValuesSurviveAReload) {
    {
        GameSave& save = Open();
        save.SetCoin(120);
        save.SetRole(3, true);
        save.SetCurrentRole(3);
        save.AddStat(Stat::Distance, 42.5f);
        save.AddStat(Stat::Death, 1);
        save.SetMapBestDistance(2, 77.25f);
        game.Frame();
        game.scene.Destroy(&save.gameObject());
        game.Frame();
    }
    GameSave& reloaded = Open();
    EXPECT_EQ(reloaded.coin(), 120);
    EXPECT_EQ(reloaded.currentRole(), 3);
    EXPECT_FLOAT_EQ(reloaded.stat(Period::Total, Stat::Distance), 42.5f);
    EXPECT_FLOAT_EQ(reloaded.stat(Period::Today, Stat::Death), 1);
    EXPECT_FLOAT_EQ(reloaded.GetMapBestDistance(2), 77.25f);
}

TEST_F(GameSaveTest, CoinAlwaysRaisesCurrentRoleOnlyOnChange) {
    GameSave& save = Open();
    int coins = 0, roles = 0;
    save.onCoinChanged.Subscribe([&](int) { ++coins; });
    save.onCurrentRoleChanged.Subscribe([&](int) { ++roles; });
    save.SetCoin(save.coin());
    save.SetCurrentRole(save.currentRole());
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(roles, 0);
}

TEST_F(GameSaveTest, VolumesAreClamped) {
    GameSave& save = Open();
    save.SetBgmVolume(1.5f);
    EXPECT_EQ(save.bgmVolume(), 1);
    save.SetSoundVolume(-0.2f);
    EXPECT_EQ(save.soundVolume(), 0);
    game.Frame();
    game.Frame();
    EXPECT_NE(File().find("<bgm_volume>1</bgm_volume>"), std::string::npos);
    EXPECT_NE(File().find("<sound_volume>0</sound_volume>"), std::string::npos);
}

TEST_F(GameSaveTest, OnDemandElementsAreCreatedLast) {
    GameSave& save = Open();
    EXPECT_FALSE(save.GetRole(9));
    save.SetRole(9, true);
    EXPECT_TRUE(save.GetRole(9));
    EXPECT_TRUE(save.GetAchievementReward(4)) << "never touched: still to collect";
    save.SetAchievementReward(4, true);
    EXPECT_FALSE(save.GetAchievementReward(4));
    save.AddMapPlayNumber(1, 1);
    save.AddMapPlayNumber(1, 1);
    EXPECT_EQ(save.GetMapPlayNumber(1), 2);
}

TEST_F(GameSaveTest, ChangesWithinAFrameMakeOneWriteInTheNextFrame) {
    GameSave& save = Open();
    game.Frame();  // the save's routines can run from now on
    const int before = save.writeCount();
    const std::string file = File();
    for (int i = 0; i < 10; ++i) save.AddStat(Stat::Sprint, 1);
    EXPECT_EQ(File(), file) << "nothing written within the frame";
    game.Frame();
    EXPECT_EQ(save.writeCount(), before + 1);
    EXPECT_NE(File().find("<sprint>10</sprint>"), std::string::npos);
}

TEST_F(GameSaveTest, OlderSaveIsMergedIntoTheTemplate) {
    std::string old = Edited("<continuous_login>0</continuous_login>", "");
    old = old.replace(old.find("<coin>0</coin>"), 14, "<coin>345</coin>");
    old = old.replace(old.find("<current_role>0</current_role>"), 30, "<current_role>2</current_role>");
    old = old.replace(old.find("<date></date>"), 13, "<date>12/22/2026</date>");
    WriteFile(old);
    GameSave& save = Open();
    EXPECT_EQ(save.coin(), 345);
    EXPECT_EQ(save.continuousLogin(), 0);
    EXPECT_EQ(save.currentRole(), 0);
    EXPECT_EQ(save.date(), "12/22/2026") << "an empty template leaf still takes the old text";
}

TEST_F(GameSaveTest, OldestLayoutRoleNamesMapOntoIds) {
    std::string old = Edited("<role_0>true</role_0>", "<哪吒三太子>true</哪吒三太子>");
    old = old.replace(old.find("<login>0</login>"), 16, "");  // forces the merge
    WriteFile(old);
    GameSave& save = Open();
    EXPECT_TRUE(save.GetRole(2));
    EXPECT_TRUE(save.GetRole(0)) << "the default role stays owned";
}

TEST_F(GameSaveTest, UnreadableFilesAreKeptAsideAndTheTemplateStarts) {
    for (const std::string& broken : {std::string("<root><coin>5</coin"), std::string("<root><coin>5</coin></root>"),
                                      std::string("not xml at all")}) {
        WriteFile(broken);
        GameSave& save = Open();
        EXPECT_EQ(save.coin(), 0) << broken;
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            kept += entry.path().filename().string().starts_with("save.xml.broken-");
        }
        EXPECT_GE(kept, 1) << broken;
        EXPECT_NE(File().find("<root>"), std::string::npos);
        game.scene.Destroy(&save.gameObject());
        game.Frame();
    }
}

TEST_F(GameSaveTest, LeafThatStillDoesNotParseTakesTheTemplateValue) {
    WriteFile(Edited("<coin>0</coin>", "<coin>lots</coin>"));
    GameSave& save = Open();
    EXPECT_EQ(save.coin(), 0);
    EXPECT_EQ(save.login(), 0);
}

}  // namespace
}  // namespace vs
