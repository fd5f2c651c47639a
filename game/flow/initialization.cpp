#include "game/flow/initialization.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/player_prefs.h"
#include "engine/resources/scene_manager.h"
#include "game/flow/game_parameter.h"

namespace vs {

void Initialization::Awake() {
    if (const eng::PlayerPrefs* prefs = scene().Service<eng::PlayerPrefs>()) GameParameter::LoadParameter(*prefs);
    StartRoutine(Sequence());
}

eng::Routine Initialization::Fade(eng::Color to) {
    eng::SpriteRenderer* image = logo.get();
    if (!image) co_return;
    const eng::Color from = image->color;
    for (float t = 0; t < 1;) {
        t += 2 * scene().time().deltaTime();
        image->color = eng::Color::Lerp(from, to, t);
        co_await eng::NextFrame{};
    }
}

eng::Routine Initialization::Sequence() {
    if (eng::SpriteRenderer* image = logo.get()) image->color = eng::Color::Black();
    co_await Fade(eng::Color::White());
    if (eng::GameObject* services = sdkBinding.get()) services->SetActive(true);
    co_await eng::Seconds{3};
    co_await Fade(eng::Color::Black());
    if (eng::SceneManager* scenes = scene().Service<eng::SceneManager>()) scenes->LoadScene("Game");
}

}  // namespace vs
