/*
 * Sets up the modules in dependency order, publishes them to the scene as services, and drives
 * frames until the run quits or reaches its limit. Initialize has to succeed before Step, Run or
 * LoadSceneNow, because it fills the optional members they dereference. Step hands the engine to
 * RunFrame as its hooks, so control comes back here for input, for the choice to draw, and after
 * rendering. Quit and the frame limit meet in quitRequested_, which Run tests between frames.
 */
#include "engine/runtime/engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/anim/anim_module.h"
#include "engine/audio/audio_module.h"
#include "engine/core/log.h"
#include "engine/physics/physics_module.h"
#include "engine/render/registration.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"

namespace eng {

namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>(time_)) {}

Engine::~Engine() = default;

bool Engine::Initialize(const EngineConfig& config, std::string& error) {
    config_ = config;
    // Checked before anything is opened: a width of 0 fails with "bad screen size 0x1080" and
    // leaves no window behind.
    if (config_.width <= 0 || config_.height <= 0) {
        error = "bad screen size " + std::to_string(config_.width) + "x" + std::to_string(config_.height);
        return false;
    }
    if (!renderer_.Initialize({config_.headless, config_.width, config_.height, config_.title}, error)) return false;
    random_.Seed(config_.seed.value_or(config_.headless ? 1 : ClockSeed()));
    // Needs the renderer's logical size, so it follows the renderer's start.
    input_.SetScreenHeight(renderer_.logicalSize().y);
    PlatformConfig platformConfig = config_.platform;
    // Headless overrides the caller's platform settings: the URL flag is forced off and the data
    // folder takes the pictures.
    platformConfig.openUrls = platformConfig.openUrls && !config_.headless;
    platformConfig.picturesInDataFolder = platformConfig.picturesInDataFolder || config_.headless;
    platform_.emplace(platformConfig);
    platform_->focusChanged.Subscribe([this](bool focused) { scene_->BroadcastFocus(focused); });
    screenshots_ = ScreenshotSchedule(config_.screenshots);
    pacer_.SetTargetFrameRate(config_.targetFrameRate);
    // A target of 0 or less means no pacing, so the divisor is held to at least 1; a target of 60
    // makes the first frame 1/60 s.
    timer_.emplace(SDL_GetPerformanceFrequency(), 1.0 / std::max(config_.targetFrameRate, 1));
    windowVisible_ = !config_.headless;
    if (!config_.headless) platform_->DisableScreenSaver();
    audio_.Initialize({.silent = config_.headless || config_.silentAudio});
    resources_.emplace(config_.resourceRoots);
    prefs_.emplace(platform_->dataFolder());
    // Both calls dereference optionals filled above, so they come last: registration needs
    // resources_, and the services also need platform_ and prefs_.
    RegisterModules();
    ProvideServices();
    return true;
}

void Engine::RegisterModules() {
    ComponentRegistry& components = resources_->components();
    RegisterRenderComponents(components);
    RegisterRenderLoaders(*resources_, renderer_);
    RegisterPhysicsComponents(components);
    RegisterAudioComponents(components);
    RegisterAudioLoaders(*resources_, audio_);
    RegisterAnimComponents(components);
    RegisterAnimLoaders(*resources_);
    // The colours animation clips may fade.
    bindings_.AddColor<SpriteRenderer>();
    bindings_.AddColor<TextMesh>();
    bindings_.AddColor<Graphic>();
}

// The scene gets plain pointers to members; they hold because the engine cannot be copied and
// outlives its scene.
void Engine::ProvideServices() {
    scene_->Provide(this);
    scene_->Provide(&time_);
    scene_->Provide(&random_);
    scene_->Provide(&input_);
    scene_->Provide(&*platform_);
    scene_->Provide(&report_);
    scene_->Provide(&renderer_);
    scene_->Provide(&audio_);
    scene_->Provide(&physics_);
    scene_->Provide(&eventSystem_);
    scene_->Provide(&*resources_);
    scene_->Provide(&*prefs_);
    scene_->Provide(&sceneManager_);
    scene_->Provide(&bindings_);
}

double Engine::NextFrameTime() {
    if (config_.headless) return kHeadlessFrameTime;
    return timer_->Tick(SDL_GetPerformanceCounter());
}

void Engine::Step() {
    RunFrame(*scene_, time_, NextFrameTime(),
             {.input = &input_, .events = &eventSystem_, .physics = &physics_, .renderer = &renderer_,
              .scenes = &sceneManager_},
             *this);
    // The limit turns into a quit only after the whole frame has run, so the last frame still
    // renders and saves its screenshots.
    if (frameLimit_ > 0 && time_.frameCount() >= frameLimit_) quitRequested_ = true;
}

void Engine::OnInput(Input& input) {
    if (!config_.headless) PollEvents();
    onInputPhase.Raise(input);
}

void Engine::Run(long maxFrames) {
    // The limit is an absolute frame number: after 10 frames, Run(5) stops at frame 15.
    frameLimit_ = maxFrames > 0 ? time_.frameCount() + maxFrames : 0;
    while (!quitRequested_) {
        Step();
        if (!config_.headless) pacer_.WaitForNextFrame();
    }
    // Covers requests the run was too short for, such as frame 100 in a run of 60.
    for (const ScreenshotRequest& missed : screenshots_.Missed()) {
        Log::Warning("screenshot " + missed.file.string() + " not taken: the run ended before frame " +
                     std::to_string(missed.frame));
    }
}

void Engine::LoadSceneNow(std::string_view name) {
    sceneManager_.LoadScene(name);
    sceneManager_.ApplyPendingLoad(*scene_);
}

// Asked while the frame is still rendering, before Step turns the limit into a quit, so it tests
// the limit itself.
bool Engine::IsLastFrame() const {
    return quitRequested_ || (frameLimit_ > 0 && time_.frameCount() >= frameLimit_);
}

bool Engine::Draws() {
    return windowVisible_ || screenshots_.Wants(time_.frameCount(), IsLastFrame());
}

void Engine::OnRendered() {
    // Uses the same frame test as Draws, so a screenshot due now finds its pixels drawn even when
    // the window is hidden.
    screenshots_.TakeDue(time_.frameCount(), IsLastFrame(),
                         [this](const std::filesystem::path& file) { renderer_.SaveScreenshot(file); });
}

void Engine::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Engine::HandleEvent(const SDL_Event& event) {
    // The UI has first claim: an event it consumes reaches neither the switch below nor input_.
    if (eventSystem_.HandleEvent(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        case SDL_KEYDOWN:
            // Escape doubles as the back button. Ignoring key repeats makes a held key act once,
            // while input_ still receives the repeats.
            if (!event.key.repeat && event.key.keysym.sym == SDLK_ESCAPE) platform_->backPressed.Raise();
            if (!event.key.repeat && event.key.keysym.sym == SDLK_F11) renderer_.ToggleFullscreen();
            input_.HandleEvent(event);
            break;
        default:
            input_.HandleEvent(event);
            break;
    }
}

void Engine::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            platform_->SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            platform_->SetFocus(false);
            break;
        // A window out of sight also counts as unfocused. Showing it again restores drawing only;
        // focus waits for its own event.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            windowVisible_ = false;
            platform_->SetFocus(false);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            // Window events fed to a headless engine must not switch drawing on.
            windowVisible_ = !config_.headless;
            break;
        default:
            break;
    }
}

}  // namespace eng
