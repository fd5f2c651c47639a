/*
 * The bullet waits, flies along its own axis once the player is near, and is removed on contact or
 * when left behind. Both the flight and the contact depend on the shared gates of the base class.
 */
#include "game/world/collision/bullet.h"

#include <cmath>

#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/physx.h"
#include "game/progress/sound_manager.h"

namespace vs {

void Bullet::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!PickupGateOpen(other)) return;
    if (SoundManager* sounds = SoundManager::existing()) sounds->PlaySound(sound);
    SpawnEffect();
    scene().Destroy(&gameObject());
}

void Bullet::Update() {
    if (!WorldRuns()) return;
    // Not null, as WorldRuns has already required a manager.
    const GameManager* gm = GameManager::existing();
    const eng::Transform* player = gm->playerTrans().get();
    if (!player) return;
    const float d = player->position().x - transform().position().x;
    // A bullet at x = 100 starts once the player passes 90 and is removed once they pass 110. Its
    // direction comes from its rotation, not from the player's height.
    if (d > -10) {
        const float r = transform().rotation() * eng::kDeg2Rad;
        const float step = -GameParameter::bulletSpeed * Physx::Time;
        transform().Translate({std::cos(r) * step, std::sin(r) * step, 0});
    }
    if (d > 10) scene().Destroy(&gameObject());
}

}  // namespace vs
