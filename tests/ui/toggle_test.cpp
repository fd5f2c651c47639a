/*
 * Taps toggles on a canvas and checks their state, their checkmarks and the order in which changes
 * are announced. MakeToggle() subscribes a listener that writes name and new state into one shared
 * log, so the order across several toggles can be compared.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/toggle_group.h"
#include "tests/ui/ui_test_scene.h"

namespace eng {
namespace {

class UIToggleTest : public ui_test::UITestScene {
protected:
    Toggle& MakeToggle(const std::string& name, Vec2 position) {
        Image& box = MakeImage(name, canvas->transform(), position, {80, 80});
        Toggle& toggle = box.gameObject().AddComponent<Toggle>();
        toggle.graphic = &MakeImage(name + " Check", box.transform(), {}, {60, 60});
        // The name is captured by value because the listener outlives this call.
        toggle.onValueChanged.Subscribe([this, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    void SetUp() override { canvas = &MakeCanvas(); }

    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(UIToggleTest, ClickFlipsItAndTheCheckmarkFollows) {
    Toggle& toggle = MakeToggle("A", {});
    // Lets the toggle hide its checkmark to match the off state before it is looked at.
    Frame();
    EXPECT_FALSE(toggle.graphic->enabled());
    Tap(Centre());
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic->enabled());
    Tap(Centre());
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"A on", "A off"}));
}

TEST_F(UIToggleTest, GroupKeepsOneOn) {
    ToggleGroup& group = canvas->gameObject().AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", {-100, 0});
    Toggle& b = MakeToggle("B", {100, 0});
    // Set silently and before joining the group, so the log holds only what the taps cause.
    a.SetIsOnWithoutNotify(true);
    a.SetGroup(&group);
    b.SetGroup(&group);

    Tap(Centre({100, 0}));
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    // The one switched off hears it first.
    EXPECT_EQ(log, (std::vector<std::string>{"A off", "B on"}));

    // The last toggle on stays on.
    Tap(Centre({100, 0}));
    EXPECT_TRUE(b.isOn());
    EXPECT_TRUE(group.AnyTogglesOn());

    // Only with this set may a tap leave the group with nothing on.
    group.allowSwitchOff = true;
    Tap(Centre({100, 0}));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UIToggleTest, DestroyedTogglesLeaveTheGroup) {
    ToggleGroup& group = canvas->gameObject().AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", {-100, 0});
    a.SetGroup(&group);
    scene.Destroy(&a.gameObject());
    // The group is read after a full frame has followed Destroy(). The reference to the toggle
    // must not be used from here on.
    Frame();
    EXPECT_TRUE(group.toggles().empty());
}

}  // namespace
}  // namespace eng
