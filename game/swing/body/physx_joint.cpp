/*
 * Poses a limb while the character lives and hands it to the physics engine when it dies. Each
 * frame LateUpdate reads the transform, lets the subclass pose through Follow, then records the
 * position. Death wakes the parts that Start looked up, so Start must have run first.
 */
#include "game/swing/body/physx_joint.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/flow/game_manager.h"
#include "game/swing/body/player_joint.h"
#include "game/swing/player_physx.h"

namespace vs {

void PhysxJoint::SetPhysxTarget(PlayerPhysx* target) { physx = target; }

void PhysxJoint::SetBody(PlayerJoint* owner) { body_ = owner; }

PlayerJoint* PhysxJoint::body() const { return body_.get(); }

void PhysxJoint::Start() {
    // A rag-doll piece's parts may wait disabled below the limb: look among inactive objects too.
    joint = gameObject().GetComponentInChildren<eng::HingeJoint2D>(true);
    rigibody = gameObject().GetComponentInChildren<eng::Rigidbody2D>(true);
    collider2d = gameObject().GetComponentInChildren<eng::Collider2D>(true);
    SyncFromTransform();
    prevPosition = position();
}

bool PhysxJoint::Advances() {
    const GameManager* gm = GameManager::existing();
    return !Physx::Pause || (gm && gm->isWaiting());
}

void PhysxJoint::LateUpdate() {
    if (!Advances()) return;
    SyncFromTransform();
    Follow();
    // Stored after Follow, so that during Follow the two positions still differ by one frame's
    // movement.
    prevPosition = position();
}

eng::Vec2 PhysxJoint::BodyVelocity() const {
    const PlayerPhysx* p = physx.get();
    return p ? p->velocity() : eng::Vec2{};
}

float PhysxJoint::ParentWorldAngle() const {
    const eng::Transform* parent = transform().parent();
    return parent ? parent->rotation() : 0;
}

float PhysxJoint::Towards(float value, float goal, float step) {
    // With a step of 5, a value of 10 goes to 15 for a goal of 50 and to 12 for a goal of 12. The
    // step must not be negative.
    return value + std::clamp(goal - value, -step, step);
}

void PhysxJoint::SetWorldAngle(float degrees) { SetAngle(degrees - ParentWorldAngle()); }

void PhysxJoint::Death(eng::Vec3 /*collisionPoint*/) {
    eng::Collider2D* collider = collider2d.get();
    if (!collider) return;
    const eng::Vec2 v = BodyVelocity();
    // Half way between the flight direction and straight up: velocity (3, 0) gives about (0.71,
    // 0.71), pushed with 3 * 750 = 2250.
    const eng::Vec2 direction = (v.Normalized() + eng::Vec2{0, 1}).Normalized();
    collider->SetEnabled(true);
    if (eng::Rigidbody2D* piece = rigibody.get()) {
        piece->SetEnabled(true);
        piece->WakeUp();
        piece->AddForce(direction * (v.Length() * DeathPush));
    }
    if (eng::HingeJoint2D* hinge = joint.get()) hinge->SetEnabled(true);
    DoNot();
}

}  // namespace vs
