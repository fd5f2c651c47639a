#pragma once
// The real game, headless, with a run started and helpers to end it and reach the windows that
// close it.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/flow/game_manager.h"
#include "game/progress/game_save.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"

namespace vs::testing {

constexpr int kFramesPerSecond = 60;
// The controller's wait between the death and its window, and a little more.
constexpr int kDeathToWindowFrames = 92;
// A closed window fades out, then is gone.
constexpr int kFadeOutFrames = 12;

class EndOfRunTest : public ::testing::Test {
protected:
    // Chinese: texts made in code are checked as the game writes them.
    EndOfRunTest() : game({}, {}, {.language = "zh"}) {}

    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        gm = GameManager::existing();
        save = GameSave::existing();
        manager = UIManager::existing();
        ASSERT_TRUE(gm && save && manager);
        // The tutorial would hold the first run.
        save->SetFinishGuide(true);
        gm->StartGame();
        game.Step(5);
        ASSERT_TRUE(gm->isGaming());
    }

    template <class Window>
    Window* Top() const {
        eng::GameObject* top = manager->top();
        return top ? top->GetComponent<Window>() : nullptr;
    }
    // Ends the run and waits for the window the controller opens.
    template <class Window>
    Window* DieAndWaitFor() {
        gm->PlayerDeath();
        game.Step(kDeathToWindowFrames);
        return Top<Window>();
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
    // Compares addresses only: the window may be gone, which is what the callers check.
    bool OnStack(const eng::Behaviour* window) const {
        for (const eng::GameObject* open : manager->stack()) {
            for (const auto& component : open->components()) {
                if (window && component.get() == window) return true;
            }
        }
        return false;
    }

    GameHarness game;
    GameManager* gm = nullptr;
    GameSave* save = nullptr;
    UIManager* manager = nullptr;
};

}  // namespace vs::testing
