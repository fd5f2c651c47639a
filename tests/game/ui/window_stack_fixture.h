#pragma once
// A scene with an event system, the window manager and the small windows of tests/game/ui/data:
// "Menu", "Game" and "Pause" (full-screen windows, each with a "Button" at its own place, so a
// covered window's button is still in plain sight of the pointer), "Tip" (a strip at the top),
// "Fitted" and "Plain" (canvases with and without their own fit table), "Bare" (no canvas) and
// "Hidden" (a root switched off).
#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/registration.h"
#include "game/ui/ui_base.h"
#include "game/ui/ui_components.h"
#include "game/ui/ui_manager.h"
#include "tests/support/log_capture.h"
#include "tests/ui/ui_test_scene.h"

namespace vs::testing {

// Writes each lifecycle hook into a journal, with where its window stood at that moment.
class RecordingWindow : public UIBase {
public:
    std::vector<std::string>* journal = nullptr;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnClose() override { Note("OnClose"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (!journal) return;
        const UIManager* manager = UIManager::existing();
        const bool onTop = manager && manager->top() == &gameObject();
        journal->push_back(std::string(hook) + (onTop ? " on top" : ""));
    }
};

class WindowStackTest : public eng::ui_test::UITestScene {
protected:
    // Where each window's button sits on the 1920 x 1080 test screen.
    static constexpr eng::Vec2 kMenuButton{960 - 400, 540};
    static constexpr eng::Vec2 kGameButton{960, 540};
    static constexpr eng::Vec2 kPauseButton{960 + 400, 540};

    WindowStackTest() {
        eng::RegisterUIComponents(resources.components());
        RegisterUIWindows(resources.components());
        resources.components().Register<RecordingWindow>(
            "RecordingWindow", [this](RecordingWindow& w, const nlohmann::json&, eng::TemplateContext&) { w.journal = &journal; });
        scene.Provide(&resources);
        manager = &scene.CreateObject("UI").AddComponent<UIManager>();
        Frame();
        log.Clear();
    }

    // Counts the clicks on a window's button.
    int& CountClicks(eng::GameObject* window) {
        clicks.push_back(0);
        int& count = clicks.back();
        eng::Transform* button = window ? window->transform().Find("Button") : nullptr;
        EXPECT_NE(button, nullptr) << "the window has no button";
        if (button) subscriptions.push_back(button->gameObject().GetComponent<eng::Button>()->onClick.Listen([&count] { ++count; }));
        return count;
    }
    // Lets a closed window fade out to its end.
    void FadeOut() {
        for (int i = 0; i < 12; ++i) Frame();
    }

    eng::test::LogCapture log;
    eng::Resources resources{{std::filesystem::path(__FILE__).parent_path() / "data"}};
    std::vector<std::string> journal;
    UIManager* manager = nullptr;
    std::list<int> clicks;
    std::vector<eng::Subscription> subscriptions;
};

}  // namespace vs::testing
