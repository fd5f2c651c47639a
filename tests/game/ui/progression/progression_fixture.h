#pragma once
// The game booted headless into the main menu of a new player, with the achievement and mission
// windows a tap away and both double switches off (each test turns on what it needs).
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/flow/window_names.h"
#include "game/progress/achievement_manager.h"
#include "game/progress/everyday_mission_manager.h"
#include "game/progress/game_save.h"
#include "game/ui/progression/achievement_item_ui.h"
#include "game/ui/progression/achievement_ui.h"
#include "game/ui/progression/everyday_mission_ui.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"

namespace vs::testing {

// The swing-in and one frame per card are over well within this.
constexpr int kAchievementsSettleFrames = 90;
// The pop-in of a window, and its fade-out.
constexpr int kWindowSettleFrames = 30;

class ProgressionTest : public ::testing::Test {
protected:
    explicit ProgressionTest(HarnessDisplay display = {.language = "zh", .mainMenu = true},
                             std::vector<eng::ScreenshotRequest> screenshots = {})
        : game({}, std::move(screenshots), display) {}

    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        save = GameSave::existing();
        windows = UIManager::existing();
        achievements = AchievementManager::existing();
        missions = EverydayMissionManager::existing();
        ASSERT_TRUE(save && windows && achievements && missions);
        AchievementUI::SetDoubleReward(false);
        EverydayMissionUI::SetDoubleReward(false);
    }
    void TearDown() override {
        // Back as a launch has them, for the tests that follow.
        AchievementUI::SetDoubleReward(true);
        EverydayMissionUI::SetDoubleReward(true);
    }

    template <class Window>
    Window* Open(std::string_view name, int frames) {
        eng::GameObject* window = windows->ShowUI(name);
        game.Step(frames);
        return window ? window->GetComponent<Window>() : nullptr;
    }
    AchievementUI* OpenAchievements() {
        return Open<AchievementUI>(WindowName::AchievementUI, kAchievementsSettleFrames);
    }
    EverydayMissionUI* OpenMissions() {
        return Open<EverydayMissionUI>(WindowName::EverydayMissionUI, kWindowSettleFrames);
    }

    // The strip's cards, left to right.
    static std::vector<AchievementItemUI*> Cards(const AchievementUI& window) {
        std::vector<AchievementItemUI*> cards;
        const eng::RectTransform* content = window.scrollRect ? window.scrollRect->content.get() : nullptr;
        if (!content) return cards;
        for (const eng::Transform* child : content->transform().children()) {
            if (auto* card = child->gameObject().GetComponent<AchievementItemUI>()) cards.push_back(card);
        }
        return cards;
    }
    static AchievementItemUI* CardOf(const AchievementUI& window, int id) {
        for (AchievementItemUI* card : Cards(window)) {
            if (card->data.id == id) return card;
        }
        return nullptr;
    }

    // A finger on the middle of the widget, through the real input path.
    void Press(const eng::Behaviour* widget) {
        ASSERT_NE(widget, nullptr);
        const auto* rect = widget->gameObject().GetComponent<eng::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const eng::Rect bounds = rect->ScreenBounds();
        game.TapScreen({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        game.Step(3);
    }

    GameHarness game;
    GameSave* save = nullptr;
    UIManager* windows = nullptr;
    AchievementManager* achievements = nullptr;
    EverydayMissionManager* missions = nullptr;
};

}  // namespace vs::testing
