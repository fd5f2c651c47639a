/*
 * Fades the passage sprite out on contact and restores it to opaque white on a restart or a return
 * to the menu. The fade routine and the reset both write the sprite's colour, so colorCorou holds
 * the running fade and lets it be stopped first.
 */
#include "game/world/collision/cavern_passages.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/game_manager.h"

namespace vs {

void CavernPassages::Start() {
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    restart_ = gm->onRestart.Listen([this] { ResetAlpha(); });
    menu_ = gm->onReturnMenu.Listen([this] { ResetAlpha(); });
}

void CavernPassages::ResetAlpha() {
    // A fade left running would lower the alpha again after the reset.
    if (colorCorou) StopRoutine(colorCorou);
    if (eng::SpriteRenderer* s = sr.get()) s->color = eng::Color::White();
}

void CavernPassages::OnTriggerEnter2D(eng::Collider2D&) {
    if (colorCorou) StopRoutine(colorCorou);
    colorCorou = StartRoutine(FadeTo(0));
}

eng::Routine CavernPassages::FadeTo(float target) {
    for (;;) {
        eng::SpriteRenderer* s = sr.get();
        if (!s || s->color.a == target) break;
        const float step = scene().time().deltaTime() * 5;
        // The clamp lands exactly on 0, which the equality test above needs to end the loop; a
        // full fade takes about 0.2 seconds.
        s->color.a = std::clamp(s->color.a + (target > s->color.a ? step : -step), 0.0f, 1.0f);
        co_await eng::NextFrame{};
    }
    colorCorou.Reset();
}

}  // namespace vs
