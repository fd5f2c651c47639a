/*
 * These shared gates read the run's state from the GameManager, so that subclasses can decide
 * whether to react or move. Without a manager the contact gates are open, while WorldRuns is
 * false.
 */
#include "game/world/collision/collision_element.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/resources/instantiate.h"
#include "game/flow/game_manager.h"

namespace vs {

bool CollisionElement::PickupGateOpen(const eng::Collider2D& other) {
    const GameManager* gm = GameManager::existing();
    if (!gm) return true;
    if (!gm->isGaming()) return false;
    if (!gm->isAIMode()) return !gm->isDead() && !gm->isTouchPursuer();
    const eng::GameObject* player = gm->player().get();
    // Ownership of the collider matters only in a match: other runners still collect after the
    // player is caught.
    const bool fromPlayer = player && other.transform().IsChildOf(player->transform());
    return !(fromPlayer && gm->isTouchPursuer());
}

bool CollisionElement::SnailGateOpen() {
    const GameManager* gm = GameManager::existing();
    return !gm || (gm->isGaming() && !gm->isDead() && !gm->isTouchPursuer());
}

bool CollisionElement::WorldRuns() {
    const GameManager* gm = GameManager::existing();
    // Subclasses use the manager unchecked after a true result, so the null test must stay.
    return gm && gm->isGaming() && !gm->isPause() && !gm->isWaiting();
}

void CollisionElement::SpawnEffect() const {
    if (!effect) return;
    const eng::Transform& t = transform();
    eng::Instantiate(scene(), *effect, nullptr, t.position(), t.rotation());
}

}  // namespace vs
