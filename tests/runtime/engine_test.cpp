/*
 * Drives a complete Engine without a window. The fixture starts it from a headless configuration,
 * and cases advance it with Run or Step or pass SDL events straight to HandleEvent. Behaviours
 * reach the engine and its modules through the scene's services, while results come back through
 * counters, event subscriptions and files in the scratch folder. Time moves in fixed steps, so
 * exact frame numbers can be expected.
 */
#include "engine/runtime/engine.h"

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "tests/runtime/headless_engine.h"
#include "tests/support/log_capture.h"

namespace eng {
namespace {

using HeadlessRun = test::HeadlessEngine;

TEST_F(HeadlessRun, AdvancesExactlyOneSixtiethPerFrame) {
    engine.Run(120);
    EXPECT_EQ(engine.time().frameCount(), 120);
    // The step is compared exactly, whereas the sums below allow for rounding: 120 steps of 1/60
    // make 2 seconds. Even realtimeSinceStartup follows these steps and not the wall clock.
    EXPECT_EQ(engine.time().deltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(engine.time().time(), 2.0f, 1e-4f);
    EXPECT_NEAR(engine.time().realtimeSinceStartup(), 2.0f, 1e-4f);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(HeadlessRun, QuitEndsTheRunAfterTheCurrentFrame) {
    struct Quitter : Behaviour {
        void Update() override {
            if (scene().time().frameCount() == 5) scene().Service<Engine>()->Quit();
        }
    };
    engine.scene().CreateObject("Quitter").AddComponent<Quitter>();
    // No frame count is given, so the run ends through Quit. Frame 5 is still finished, and no
    // sixth one starts.
    engine.Run();
    EXPECT_EQ(engine.time().frameCount(), 5);
}

TEST_F(HeadlessRun, ProvidesEveryModuleToTheScene) {
    const Scene& scene = engine.scene();
    EXPECT_EQ(scene.Service<Engine>(), &engine);
    EXPECT_NE(scene.Service<Time>(), nullptr);
    EXPECT_NE(scene.Service<Random>(), nullptr);
    EXPECT_NE(scene.Service<Input>(), nullptr);
    EXPECT_NE(scene.Service<Renderer>(), nullptr);
    EXPECT_NE(scene.Service<Physics2D>(), nullptr);
    EXPECT_NE(scene.Service<Audio>(), nullptr);
    EXPECT_NE(scene.Service<EventSystem>(), nullptr);
    EXPECT_NE(scene.Service<Resources>(), nullptr);
    EXPECT_NE(scene.Service<PlayerPrefs>(), nullptr);
    EXPECT_NE(scene.Service<SceneManager>(), nullptr);
    EXPECT_NE(scene.Service<Platform>(), nullptr);
    EXPECT_NE(scene.Service<RunReport>(), nullptr);
    EXPECT_TRUE(engine.audio().silent());
}

TEST_F(HeadlessRun, FindsSpritesInResourcesAndSoundsGeneratedByTheBuild) {
    EXPECT_NE(engine.resources().Load<Sprite>("Sprites/Demo/sun"), nullptr);
    EXPECT_NE(engine.resources().Load<AudioClip>("Sound/coin"), nullptr);
}

// Compares the first number drawn with that of a fresh generator. This also requires that start-up
// draws nothing from the engine's generator.
TEST_F(HeadlessRun, DefaultSeedIsOne) {
    Random expected(1);
    EXPECT_EQ(engine.random().Range(0, 1 << 30), expected.Range(0, 1 << 30));
}

TEST(EngineSeed, CommandLineSeedIsUsed) {
    test::TempFolder folder;
    EngineConfig config = test::HeadlessConfig(folder.path());
    config.seed = 77;
    // Uses an engine of its own, because the seed must be in the configuration before Initialize.
    // The folder is declared earlier and so outlives it.
    Engine engine;
    std::string error;
    ASSERT_TRUE(engine.Initialize(config, error)) << error;
    Random expected(77);
    EXPECT_EQ(engine.random().Range(0, 1 << 30), expected.Range(0, 1 << 30));
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

// Pauses the game while the window has no focus, as the game's run does.
class FocusPauser : public Behaviour {
public:
    std::vector<bool> seen;
    void OnApplicationFocus(bool focused) override {
        seen.push_back(focused);
        // A scale of 0 stops game time while frames go on running, so the behaviour can still
        // receive the return of focus.
        scene().Service<Time>()->SetTimeScale(focused ? 1.0f : 0.0f);
    }
};

TEST_F(HeadlessRun, FocusLossReachesBehavioursAndTheFocusEventOnce) {
    auto& pauser = engine.scene().CreateObject("Pauser").AddComponent<FocusPauser>();
    std::vector<bool> events;
    engine.platform().focusChanged.Subscribe([&](bool focused) { events.push_back(focused); });
    engine.Step();

    engine.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Minimizing after the focus is already lost must not be reported as a second loss; both lists
    // below expect a single false.
    engine.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // Taken after the loss, so the two steps that follow must add nothing to game time.
    const double pausedAt = engine.time().time();
    engine.Step();
    engine.Step();
    EXPECT_EQ(engine.time().time(), pausedAt);

    engine.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    engine.Step();
    EXPECT_GT(engine.time().time(), pausedAt);
    EXPECT_EQ(pauser.seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
}

TEST_F(HeadlessRun, EscapeIsBackQuitEventQuits) {
    int backPresses = 0;
    engine.platform().backPressed.Subscribe([&] { ++backPresses; });
    // Escape only raises backPressed; whether to quit is left to the subscriber. SDL_QUIT below
    // sets the request directly.
    engine.HandleEvent(KeyDown(SDLK_ESCAPE));
    engine.HandleEvent(KeyDown(SDLK_F11));  // no window to make fullscreen: ignored
    EXPECT_EQ(backPresses, 1);
    EXPECT_FALSE(engine.quitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    engine.HandleEvent(quit);
    EXPECT_TRUE(engine.quitRequested());
}

// The pointer goes down in the input phase of frame 2 and is never released. A count of 1 means
// that Update saw Began in one frame and that the phase had moved on by the next.
TEST_F(HeadlessRun, InputPhaseComesBeforeTheUpdateThatSeesIt) {
    struct TouchProbe : Behaviour {
        int began = 0;
        void Update() override {
            const Input& input = *scene().Service<Input>();
            if (input.touchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Began) ++began;
        }
    };
    auto& probe = engine.scene().CreateObject("Probe").AddComponent<TouchProbe>();
    engine.onInputPhase.Subscribe([&](Input& input) {
        if (engine.time().frameCount() == 2) input.PointerDown({10, 10});
    });
    engine.Run(4);
    EXPECT_EQ(probe.began, 1);
}

class HeadlessScreenshots : public test::HeadlessEngine {
protected:
    // Replaces the base set-up because the screenshot requests must be in the configuration before
    // the engine starts. Frame 50 lies beyond the three frames the case runs.
    void SetUp() override {
        EngineConfig config = test::HeadlessConfig(folder.path());
        config.screenshots = {{folder.path() / "second.png", 2},
                              {folder.path() / "last.png", ScreenshotRequest::kLastFrame},
                              {folder.path() / "never.png", 50}};
        Start(config);
        engine.scene().CreateObject("Camera").AddComponent<Camera>();
        log.emplace();  // from here on: the start-up's own lines are not the test's
    }
    // Optional, so that recording starts at emplace and not when the fixture is constructed.
    std::optional<test::LogCapture> log;
};

TEST_F(HeadlessScreenshots, WritesRequestedFramesAndNamesTheMissedOne) {
    engine.Run(3);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "second.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "last.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "never.png"));
    // One line only: the two written screenshots add none, and the request that was never reached
    // is named.
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_NE(log->lines()[0].find("never.png"), std::string::npos) << log->lines()[0];
}

}  // namespace
}  // namespace eng
