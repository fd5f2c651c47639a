// The menu's badges count what the missions and achievements windows can pay out, and follow each
// collection while the menu stays open; the diamond counter shows once there are diamonds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/atomic_file.h"
#include "engine/ui/text.h"
#include "game/flow/window_names.h"
#include "game/progress/achievement_manager.h"
#include "game/progress/calendar_day.h"
#include "game/progress/everyday_mission_manager.h"
#include "game/progress/game_save.h"
#include "game/ui/menu/main_menu_ui.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"

namespace vs {
namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A save started today, with four of the day's missions done by its statistics, one achievement
// (ten sprints) complete and nothing collected.
std::string SaveOfABusyDay() {
    std::string save = eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml").value_or("");
    save = Replaced(save, "<date></date>", "<date>" + FormatSaveDate(LocalToday()) + "</date>");
    save = Replaced(save, "<today_report />",
                    "<today_report><best_distance>320</best_distance><distance>1200</distance>"
                    "<play_number>5</play_number></today_report>");
    return Replaced(save, "<total_report />", "<total_report><sprint>10</sprint></total_report>");
}

class MenuBadgesTest : public ::testing::Test {
protected:
    MainMenuUI& Menu() {
        eng::GameObject* top = UIManager::existing()->top();
        EXPECT_EQ(top->name(), WindowName::MainMenuUI);
        return *top->GetComponent<MainMenuUI>();
    }
    // The badge's count, or 0 while it is hidden.
    static int Count(const eng::Ref<eng::GameObject>& badge, const eng::Ref<eng::Text>& text) {
        return badge->activeSelf() ? std::stoi(text->text()) : 0;
    }
    static int Missions(MainMenuUI& menu) { return Count(menu.missionPrompt, menu.missionPromptText); }
    static int Achievements(MainMenuUI& menu) { return Count(menu.achievementPrompt, menu.achievementPromptText); }
};

TEST_F(MenuBadgesTest, ANewDayShowsTheLoginMissionAndNoAchievement) {
    testing::GameHarness game({}, {}, {.language = "en", .mainMenu = true});
    ASSERT_TRUE(game.ok()) << game.error();
    game.Step(2);
    MainMenuUI& menu = Menu();
    EXPECT_EQ(Missions(menu), 1);
    EXPECT_EQ(Achievements(menu), 0);
    EXPECT_FALSE(menu.diamondCounter->activeSelf());
}

TEST_F(MenuBadgesTest, EachCollectionCountsDownWhileTheMenuStaysOpen) {
    testing::GameHarness game({}, {}, {.language = "en", .mainMenu = true, .saveFile = SaveOfABusyDay()});
    ASSERT_TRUE(game.ok()) << game.error();
    game.Step(2);
    MainMenuUI& menu = Menu();
    EXPECT_EQ(Missions(menu), 4);
    EXPECT_EQ(Achievements(menu), 1);

    EverydayMissionManager& missions = *EverydayMissionManager::existing();
    for (int slot = 0, left = 3; slot < 4; ++slot, --left) {
        ASSERT_TRUE(missions.Receive(slot, 1));
        EXPECT_EQ(Missions(menu), left);
    }
    AchievementManager& achievements = *AchievementManager::existing();
    for (const AchievementItem& item : achievements.config.achievements) achievements.Receive(item, 1);
    EXPECT_EQ(Achievements(menu), 0);
    // Missions 4 and 5 pay diamonds, not collected here; the sprint achievement paid coins.
    EXPECT_FALSE(menu.diamondCounter->activeSelf());
    GameSave::existing()->AddDiamond(3);
    EXPECT_TRUE(menu.diamondCounter->activeSelf());
    EXPECT_EQ(menu.diamondText->text(), "3");
}

}  // namespace
}  // namespace vs
