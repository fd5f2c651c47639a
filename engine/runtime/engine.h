#pragma once
// Owns the engine modules and the scene, and runs each frame through RunFrame
// (engine/runtime/frame_phases.h), which lists the phases in the order the game relies on. The
// engine adds: the clock step (headless: exactly 1/60 s; window: real frame time, at most 0.1 s);
// SDL and window events at the input phase (a resized window letterboxes by itself), then
// onInputPhase; pixels only in a shown window or for a screenshot, taken once the frame is rendered.
// Every module is provided to the scene, so components reach it with scene().Service<T>().
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/anim/property_bindings.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/resources/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_manager.h"
#include "engine/runtime/engine_config.h"
#include "engine/runtime/frame_pacer.h"
#include "engine/runtime/frame_phases.h"
#include "engine/runtime/frame_timer.h"
#include "engine/runtime/run_report.h"
#include "engine/runtime/screenshot_schedule.h"
#include "engine/ui/event_system.h"

union SDL_Event;

namespace eng {

class Engine : private FrameHooks {
public:
    // The clock step of a headless frame.
    static constexpr double kHeadlessFrameTime = 1.0 / 60.0;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Opens the window (or the headless surface), the audio device (or silence) and the modules;
    // false with a readable error if the run cannot start. Call once.
    bool Initialize(const EngineConfig& config, std::string& error);

    // One frame.
    void Step();
    // Steps until Quit() or until maxFrames frames have run (0: no limit), paced to the target
    // frame rate in a window and as fast as possible headless.
    void Run(long maxFrames = 0);
    // Ends Run after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void SetTargetFrameRate(int framesPerSecond) { pacer_.SetTargetFrameRate(framesPerSecond); }

    // Loads a registered scene at once, for the first scene before the first frame (later loads go
    // through sceneManager().LoadScene and happen at the end of a frame).
    void LoadSceneNow(std::string_view name);

    // Raised every frame once the SDL events are in Input and before the UI reads it: where tests
    // and the autoplay bot press and release the pointer (Input::PointerDown and so on).
    Event<Input&> onInputPhase;

    // The path a real SDL event takes; tests feed window events through it.
    void HandleEvent(const SDL_Event& event);

    bool headless() const { return config_.headless; }
    const EngineConfig& config() const { return config_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Platform& platform() { return *platform_; }
    Renderer& renderer() { return renderer_; }
    Audio& audio() { return audio_; }
    Physics2D& physics() { return physics_; }
    EventSystem& eventSystem() { return eventSystem_; }
    Resources& resources() { return *resources_; }
    PlayerPrefs& prefs() { return *prefs_; }
    SceneManager& sceneManager() { return sceneManager_; }
    RunReport& report() { return report_; }
    Scene& scene() { return *scene_; }

private:
    void RegisterModules();
    void ProvideServices();
    double NextFrameTime();
    void OnInput(Input& input) override;
    bool Draws() override;
    void OnRendered() override;
    void PollEvents();
    void HandleWindowEvent(const SDL_Event& event);
    bool IsLastFrame() const;

    EngineConfig config_;
    Time time_;
    Random random_;
    Input input_;
    RunReport report_;
    FramePacer pacer_;
    std::optional<FrameTimer> timer_;
    std::optional<Platform> platform_;
    // Resources hold textures and clips, so they go before the renderer and audio that made them.
    Renderer renderer_;
    Audio audio_{time_};
    Physics2D physics_;
    EventSystem eventSystem_;
    std::optional<Resources> resources_;
    std::optional<PlayerPrefs> prefs_;
    SceneManager sceneManager_;
    PropertyBindings bindings_;
    ScreenshotSchedule screenshots_;
    long frameLimit_ = 0;
    bool quitRequested_ = false;
    bool windowVisible_ = false;
    // Last: destroyed first, while the modules its components use still exist.
    std::unique_ptr<Scene> scene_;
};

}  // namespace eng
