/*
 * Spawns the pepper's effect and removes it when a touch passes the gate.
 */
#include "game/world/collision/pepper.h"

#include "engine/core/scene.h"

namespace vs {

void Pepper::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!PickupGateOpen(other)) return;
    SpawnEffect();
    scene().Destroy(&gameObject());
}

}  // namespace vs
