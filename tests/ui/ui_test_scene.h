#pragma once
// A scene with input and an event system, stepped frame by frame like the runtime does, plus
// helpers that build UI objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime/frame_phases.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace eng::ui_test {

class PointerHooks final : public FrameHooks {
public:
    explicit PointerHooks(const std::function<void()>& pointer) : pointer_(pointer) {}
    void OnInput(Input&) override {
        if (pointer_) pointer_();
    }

private:
    const std::function<void()>& pointer_;
};

class UITestScene : public ::testing::Test {
protected:
    UITestScene() {
        scene.Provide(&input);
        scene.Provide(&events);
    }

    // Objects go while the fixture's own members, which their callbacks may touch, still live.
    void TearDown() override { scene.UnloadNonPersistent(); }

    // One frame in the runtime's order; `pointer` runs where SDL events would arrive.
    void Frame(const std::function<void()>& pointer = {}) {
        PointerHooks hooks(pointer);
        RunFrame(scene, time, 1.0f / 60, {.input = &input, .events = &events}, hooks);
    }
    void Press(Vec2 p) {
        Frame([&] { input.PointerDown(p); });
    }
    void MoveTo(Vec2 p) {
        Frame([&] { input.PointerMove(p); });
    }
    void Release(Vec2 p) {
        Frame([&] { input.PointerUp(p); });
    }
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }
    // Press, move in steps, release.
    void Drag(Vec2 from, Vec2 to, int steps = 5) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Release(to);
    }

    // A canvas on a screen of that size, with a 1920 x 1080 reference fitted by height.
    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0, Vec2 screen = {1920, 1080}) {
        Canvas& canvas = scene.CreateObject(name).AddComponent<Canvas>();
        canvas.SetScreenSize(screen);
        canvas.matchWidthOrHeight = 1;
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }
    // An element under parent with point anchors at the parent's centre.
    RectTransform& MakeRect(const std::string& name, Transform& parent, Vec2 position, Vec2 size) {
        RectTransform& rt = scene.CreateObject(name, &parent).AddComponent<RectTransform>();
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        return rt;
    }
    Image& MakeImage(const std::string& name, Transform& parent, Vec2 position, Vec2 size) {
        return MakeRect(name, parent, position, size).gameObject().AddComponent<Image>();
    }
    // Screen point of canvas-space offset from the screen centre (1920 x 1080 screens only).
    static Vec2 Centre(Vec2 offset = {}) { return Vec2{960, 540} + offset; }

    Time time;
    Input input;
    EventSystem events;
    Scene scene{time};
};

}  // namespace eng::ui_test
