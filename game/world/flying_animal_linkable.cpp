/*
 * Moves the animal forward on each frame the world runs and ends a ride by breaking the rope.
 * Start settles which animal stays by comparing the newcomer with the one in current_. OnLink goes
 * through the base class, which stores startingX, and Update measures the ride from there.
 */
#include "game/world/flying_animal_linkable.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/physx.h"
#include "game/swing/rope.h"

namespace vs {

void FlyingAnimalLinkable::GetValueByType() {
    switch (animalType_) {
        case FlyingAnimal::Owl:
            speed = GameParameter::owlSpeed;
            distance = GameParameter::owlDistance;
            break;
        case FlyingAnimal::GreenDragon:
            speed = GameParameter::greenDragonSpeed;
            distance = GameParameter::greenDragonDistance;
            break;
        case FlyingAnimal::Ghost:
            speed = GameParameter::ghostSpeed;
            distance = GameParameter::ghostDistance;
            break;
    }
}

void FlyingAnimalLinkable::Start() {
    MovableLinkable::Start();
    FlyingAnimalLinkable* older = current_.get();
    if (older && older != this && !older->gameObject().isDestroying()) {
        // An older animal that is further along or carrying a rope wins, and current_ stays as it
        // is. With the older at x 30, a newcomer at 20 is destroyed.
        if (older->transform().position().x > transform().position().x || older->isLinking) {
            scene().Destroy(&gameObject());
            return;
        }
        scene().Destroy(&older->gameObject());
    }
    current_ = this;
}

void FlyingAnimalLinkable::OnLink(eng::Vec3 point, Rope& rope) {
    MovableLinkable::OnLink(point, rope);
    isAfterLinked_ = true;
    rope.ActivateFlyingAnimalMode();
}

void FlyingAnimalLinkable::Update() {
    if (!WorldRuns() || gameObject().isDestroying()) return;
    eng::Vec3 p = transform().position();
    // With startingX 100 and distance 50, the first frame that finds x above 150 ends the ride.
    if (isLinking && p.x - startingX > distance) {
        isLinking = false;
        if (Rope* rope = linkingRope.get()) rope->BreakAndProjectile();
    }
    p.x += speed * Physx::Time;
    if (isLinking && p.y < GameParameter::flyingAnimalEndHeight) p.y += 0.0125f;
    transform().SetPosition(p);
    if (!isLinking && (p.x - viewRight() > 5 || viewLeft() - p.x > 10)) scene().Destroy(&gameObject());
}

}  // namespace vs
