/*
 * Stores a hinge's settings and turns them into a Box2D revolute joint when Physics2D syncs.
 * Setters only mark the hinge dirty; Sync then destroys the old joint and builds a new one from
 * all the settings, once both bodies are available. Angles stay in degrees here and become radians
 * when the joint is defined.
 */
#include "engine/physics/hinge_joint2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {
namespace {

// A local point in the frame of the body on that object (which leaves out its scale).
b2Vec2 InBodyFrame(const Transform& object, Vec2 local) {
    // Box2D bodies carry no scale, so it is multiplied in: local (0.5, 0) under scale 2 becomes
    // (1, 0).
    const Vec2 scale = object.lossyScale();
    return {local.x * scale.x, local.y * scale.y};
}

}  // namespace

HingeJoint2D::~HingeJoint2D() {
    if (physics_) physics_->Remove(*this);
}

void HingeJoint2D::OnEnable() {
    if (Physics2D* physics = scene().Service<Physics2D>()) physics->Add(*this);
}

void HingeJoint2D::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    // Recorded separately because connectedBody_ also reads null after its body is destroyed, and
    // that must not pin the hinge to the world.
    pinnedToWorld_ = body == nullptr;
    Changed();
}

void HingeJoint2D::SetAnchor(Vec2 localPoint) {
    if (!IsFinite(localPoint)) return;
    anchor_ = localPoint;
    Changed();
}

void HingeJoint2D::SetConnectedAnchor(Vec2 point) {
    if (!IsFinite(point)) return;
    connectedAnchor_ = point;
    Changed();
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    Changed();
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    if (!std::isfinite(lowerDegrees) || !std::isfinite(upperDegrees)) return;
    // SetLimits(30, -45) stores -45 as lower and 30 as upper.
    lowerAngle_ = std::min(lowerDegrees, upperDegrees);
    upperAngle_ = std::max(lowerDegrees, upperDegrees);
    Changed();
}

void HingeJoint2D::SetReferenceAngle(float degrees) {
    if (!std::isfinite(degrees)) return;
    referenceAngle_ = degrees;
    Changed();
}

float HingeJoint2D::jointAngle() const {
    const Rigidbody2D* other = connectedBody_.get();
    const float otherRotation = other ? other->transform().rotation() : 0.0f;
    // Rotations of 50 and 20 with reference 10 give 20. The result is not wrapped to one turn.
    return transform().rotation() - otherRotation - referenceAngle_;
}

Rigidbody2D* HingeJoint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

void HingeJoint2D::Sync(Physics2D& physics) {
    if (joint_ && !dirty_) return;
    // The old joint goes even if no new one can be made below, so a changed hinge never acts with
    // outdated settings.
    DestroyJoint(physics.world());
    Rigidbody2D* own = attachedRigidbody();
    // dirty_ stays set while the body is missing, so Sync comes back here each time; the flag
    // keeps the warning to one.
    if (!own && !reportedMissingBody_) {
        reportedMissingBody_ = true;
        Log::Warning("HingeJoint2D on '" + gameObject().name() + "' needs a Rigidbody2D on the same object");
    }
    Rigidbody2D* other = connectedBody_.get();
    b2Body* ownBody = own ? physics.BodyOf(*own) : nullptr;
    b2Body* otherBody = pinnedToWorld_ ? &physics.ground() : other ? physics.BodyOf(*other) : nullptr;
    // Until both bodies exist the hinge waits; the next sync tries again.
    if (!ownBody || !otherBody || ownBody == otherBody) return;

    b2RevoluteJointDef def;
    // The order matters: Box2D measures B's angle relative to A, which matches jointAngle only
    // with this object's body as B.
    def.bodyA = otherBody;
    def.bodyB = ownBody;
    // With no other body the anchor is a world point, and it serves unchanged because the ground
    // body sits at the origin.
    def.localAnchorA = other ? InBodyFrame(other->transform(), connectedAnchor_) : ToB2(connectedAnchor_);
    def.localAnchorB = InBodyFrame(transform(), anchor_);
    def.referenceAngle = referenceAngle_ * kDeg2Rad;
    def.enableLimit = useLimits_;
    def.lowerAngle = lowerAngle_ * kDeg2Rad;
    def.upperAngle = upperAngle_ * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = physics.world().CreateJoint(&def);
    dirty_ = false;
}

void HingeJoint2D::DestroyJoint(b2World& world) {
    if (!joint_) return;
    world.DestroyJoint(joint_);
    joint_ = nullptr;
}

void HingeJoint2D::Detach() {
    // Physics2D calls this from its destructor, where the world frees the joint itself.
    joint_ = nullptr;
    physics_ = nullptr;
}

}  // namespace eng
