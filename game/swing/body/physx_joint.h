#pragma once
// A limb of the character's body. It follows the motion of the body point it belongs to and, when
// the character dies, turns into a rag-doll piece: the collider, rigid body and hinge found on it
// or below it wake up and the engine's physics takes over.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/flow/frame_order.h"
#include "game/flow/physx.h"
#include "game/swing/physx_base.h"

namespace eng {
class Collider2D;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace eng

namespace vs {

class PlayerPhysx;
class PlayerJoint;

class PhysxJoint : public PhysxBase {
public:
    // Force per unit of the body's speed (per step) that throws a dying limb.
    static constexpr float DeathPush = 750;

    Motion motion = Motion::Not;
    eng::Ref<eng::HingeJoint2D> joint;
    eng::Ref<eng::Rigidbody2D> rigibody;
    eng::Ref<eng::Collider2D> collider2d;
    eng::Ref<PlayerPhysx> physx;

    void SetPhysxTarget(PlayerPhysx* target);
    // The body this limb belongs to: it tells whose sprint ends.
    void SetBody(PlayerJoint* owner);
    PlayerJoint* body() const;

    // The limbs pose after the rope has moved the body point this frame.
    int ExecutionOrder() const override { return Order(FrameOrder::PlayerBody); }
    void Start() override;
    void LateUpdate() final;

    virtual void DoNot() { motion = Motion::Not; }
    virtual void DoUniformFallMotion() { motion = Motion::UniformFallMotion; }
    virtual void DoProjectileMotion() { motion = Motion::ProjectileMotion; }
    virtual void DoRopeMotion() { motion = Motion::RopeMotion; }
    virtual void DoSprintMotion() { motion = Motion::SprintMotion; }
    virtual void Death(eng::Vec3 collisionPoint);

protected:
    // The limb's own posing for this frame; position() is current, prevPosition one frame old.
    virtual void Follow() {}
    // The body point's velocity per step (zero without one).
    eng::Vec2 BodyVelocity() const;
    // The limbs hold still while the world is held, except while the game waits for the first tap.
    static bool Advances();
    // Turns the limb so that its world angle is `degrees`, whatever its parents' angles.
    void SetWorldAngle(float degrees);
    float ParentWorldAngle() const;
    // value moved towards goal by at most step.
    static float Towards(float value, float goal, float step);

private:
    eng::Ref<PlayerJoint> body_;
};

}  // namespace vs
