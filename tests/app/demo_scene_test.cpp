/*
 * Loads the demo scene into a headless engine and taps it with simulated pointer input. A
 * subscriber to the input phase presses and releases on chosen frame numbers, so a tap must be
 * scheduled before the engine steps through those frames.
 */
#include "app/demo_scene.h"

#include "app/demo_sky_cycler.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "tests/runtime/headless_engine.h"

namespace vs {
namespace {

class DemoScene : public eng::test::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        // The scene has to be registered under its name before it can be loaded by that name.
        engine.sceneManager().Register(std::string(kDemoSceneName), BuildDemoScene);
        engine.LoadSceneNow(kDemoSceneName);
    }
    // Presses on frame `at` and releases on the next one.
    void TapAt(eng::Vec2 screen, long at) {
        engine.onInputPhase.Subscribe([this, screen, at](eng::Input& input) {
            const long frame = engine.time().frameCount();
            if (frame == at) input.PointerDown(screen);
            if (frame == at + 1) input.PointerUp(screen);
        });
    }
};

TEST_F(DemoScene, ButtonClickChangesTheSky) {
    eng::Camera* camera = eng::Camera::Main(engine.scene());
    ASSERT_NE(camera, nullptr);
    // Copied now, since the click changes the camera's colour in place.
    const eng::Color forest = camera->backgroundColor;
    engine.Step();
    engine.Step();

    eng::GameObject* button = engine.scene().Find("Sky Button");
    ASSERT_NE(button, nullptr);
    const eng::Rect bounds = button->GetComponent<eng::RectTransform>()->ScreenBounds();
    TapAt({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}, 3);
    // Three steps cover the press on frame 3 and the release on frame 4.
    for (int i = 0; i < 3; ++i) engine.Step();

    // The index starts at 0, as the next test shows, so one click moves it to 1.
    EXPECT_EQ(engine.scene().FindObjectOfType<DemoSkyCycler>()->themeIndex(), 1);
    EXPECT_NE(camera->backgroundColor, forest);
}

TEST_F(DemoScene, TapOutsideTheButtonKeepsTheSky) {
    TapAt({5, 355}, 2);
    // Four frames cover the press on frame 2 and the release on frame 3.
    engine.Run(4);
    EXPECT_EQ(engine.scene().FindObjectOfType<DemoSkyCycler>()->themeIndex(), 0);
}

}  // namespace
}  // namespace vs
