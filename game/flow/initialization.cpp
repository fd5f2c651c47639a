/*
 * Runs the start-up scene as one timed routine while the logo is refitted to the camera's view
 * every frame. Awake loads the tuning values, creates two helper objects that outlive the scene,
 * and starts the routine. The routine fades the logo in, activates the service object, and then
 * waits for both a fixed time and the preloader before fading out and loading the game scene.
 */
#include "game/flow/initialization.h"

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKBinding.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/player_prefs.h"
#include "engine/resources/scene_manager.h"
#include "game/flow/asset_preloader.h"
#include "game/flow/frame_time_probe.h"
#include "game/flow/game_parameter.h"
#include "game/flow/logo_fit.h"

namespace vs {

void Initialization::Awake() {
    if (const eng::PlayerPrefs* prefs = scene().Service<eng::PlayerPrefs>()) GameParameter::LoadParameter(*prefs);
    // Taken before the first FitLogo, which overwrites the scale; read later, it could be an
    // already shrunken value.
    if (const eng::SpriteRenderer* image = logo.get()) designScale_ = image->transform().localScale().x;
    frameTimes_ = &AddKeptComponent<FrameTimeProbe>("Frame Times");
    preloader_ = &AddKeptComponent<AssetPreloader>("Preloaded Assets");
    StartRoutine(Sequence());
}

template <class T>
T& Initialization::AddKeptComponent(const char* objectName) {
    eng::GameObject& object = scene().CreateObject(objectName);
    scene().DontDestroyOnLoad(object);
    return object.AddComponent<T>();
}

void Initialization::Update() {
    FitLogo();
}

void Initialization::FitLogo() {
    eng::SpriteRenderer* image = logo.get();
    const eng::Camera* camera = eng::Camera::Main(scene());
    if (!image || !image->sprite() || !camera) return;
    const eng::Rect view = camera->WorldRect();
    const float scale = LogoFitScale(image->sprite()->worldSize(), {view.width, view.height}, designScale_);
    const eng::Vec3 current = image->transform().localScale();
    // Writes only when the scale differs, and leaves z as it was.
    if (current.x != scale || current.y != scale) image->transform().SetLocalScale({scale, scale, current.z});
}

eng::Routine Initialization::Fade(eng::Color to) {
    eng::SpriteRenderer* image = logo.get();
    if (!image) co_return;
    const eng::Color from = image->color;
    for (float t = 0; t < 1;) {
        // Progress grows by twice the frame time, so a fade lasts about half a second: frames of
        // 0.02 s add 0.04 each, about 25 frames.
        t += 2 * scene().time().deltaTime();
        image->color = eng::Color::Lerp(from, to, t);
        co_await eng::NextFrame{};
    }
}

eng::Routine Initialization::Sequence() {
    if (eng::SpriteRenderer* image = logo.get()) image->color = eng::Color::Black();
    co_await Fade(eng::Color::White());
    if (eng::GameObject* services = sdkBinding.get()) {
        // The component is added before activation, so it is already present when the object
        // wakes.
        if (!services->GetComponent<zt::SDKBinding>()) services->AddComponent<zt::SDKBinding>();
        services->SetActive(true);
    }
    co_await eng::Seconds{3};
    co_await eng::Until{[this] {
        const AssetPreloader* preloader = preloader_.get();
        // A preloader that no longer exists counts as done; otherwise this wait would never end.
        return !preloader || preloader->done();
    }};
    co_await Fade(eng::Color::Black());
    if (FrameTimeProbe* probe = frameTimes_.get()) probe->StartTiming();
    if (eng::SceneManager* scenes = scene().Service<eng::SceneManager>()) scenes->LoadScene("Game");
}

}  // namespace vs
