/*
 * Keeps a Box2D body in step with a component and its transform. The component's fields hold the
 * settings, so they can be changed with no body present and are copied into one when it is
 * created. Poses go both ways: SyncPose carries moves by code into Box2D and WriteBackPose carries
 * simulated moves out, each recording what it wrote so that the other does not mistake it for a
 * new move. Mass is applied late, because it depends on the shapes attached by then.
 */
#include "engine/physics/rigidbody2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics2d.h"

namespace eng {
namespace {

// Keeps the total positive, as Box2D needs for a dynamic body.
constexpr float kMinMass = 1e-4f;

b2BodyType BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    // Dynamic leaves the switch to end here, so a value outside the enum also becomes a dynamic
    // body.
    return b2_dynamicBody;
}

// Box2D asserts on non-finite or negative values; bad input keeps the last good one instead.
float Damping(float value, float fallback) { return std::isfinite(value) ? std::fmax(value, 0.0f) : fallback; }

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // physics_ is null once the body is detached, so a component that outlives the physics system
    // does not call into it.
    if (physics_) physics_->Remove(*this);
}

void Rigidbody2D::OnEnable() {
    if (Physics2D* physics = scene().Service<Physics2D>()) physics->Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(BodyTypeOf(type));
    // Box2D recomputes the mass from the shapes when the type changes, so mass_ has to be applied
    // again.
    MassChanged();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (!body_) return;
    body_->SetEnabled(simulated);
    Moved();
}

void Rigidbody2D::SetMass(float mass) {
    // NaN fails the comparison and infinity the second test, so both become kMinMass, as do 0 and
    // negative masses.
    mass_ = mass >= kMinMass && std::isfinite(mass) ? mass : kMinMass;
    MassChanged();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = Damping(drag, drag_);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = Damping(drag, angularDrag_);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

// While a body exists Box2D holds the true velocity; the field serves only when there is none.
Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!IsFinite(velocity)) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

// Without a body the force is dropped, not stored. A plain force acts during the next Box2D step,
// while an impulse changes the velocity at once: 10 on a mass of 2 adds 5.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || !IsFinite(force)) return;
    if (mode == ForceMode2D::Impulse) {
        PrepareForImpulse();
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) {
        PrepareForImpulse();
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

void Rigidbody2D::PrepareForImpulse() {
    // Colliders enabled this frame get their shapes now, so the impulse meets the body's real mass.
    physics_->SyncPoses();
    // Has to follow the sync, since the mass distribution comes from the attached shapes.
    ApplyMass();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Putting a body to sleep also clears its velocities and pending forces in Box2D.
    if (body_) body_->SetAwake(false);
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::CreateBody(b2World& world) {
    Vec2 position = transform().position().xy();
    float rotation = transform().rotation();
    if (!IsFinite(position)) position = {};
    if (!std::isfinite(rotation)) rotation = 0;
    b2BodyDef def;
    def.type = BodyTypeOf(bodyType_);
    def.position = ToB2(position);
    def.angle = rotation * kDeg2Rad;
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    def.enabled = simulated_;
    // Leads from the Box2D body back to this component, which must therefore keep its address
    // while the body exists.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.CreateBody(&def);
    // Records the pose actually used. If the transform was not finite, its first finite pose that
    // differs from this one is picked up by SyncPose.
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    NoteBodyPose();
    MassChanged();
}

void Rigidbody2D::DestroyBody(b2World& world) {
    if (!body_) return;
    // Saved while body_ is still valid, so a body created again later resumes with the same
    // motion.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    world.DestroyBody(body_);
    body_ = nullptr;
}

// Forgets the pointers without calling Box2D or saving the velocities, unlike DestroyBody.
void Rigidbody2D::Detach() {
    body_ = nullptr;
    physics_ = nullptr;
}

void Rigidbody2D::SyncPose() {
    if (!body_) return;
    const Vec2 position = transform().position().xy();
    const float rotation = transform().rotation();
    if (position == syncedPosition_ && rotation == syncedRotation_) return;
    // The synced pose is left alone here, so the body stays put and a later finite pose still
    // counts as a change.
    if (!IsFinite(position) || !std::isfinite(rotation)) return;
    body_->SetTransform(ToB2(position), rotation * kDeg2Rad);
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    NoteBodyPose();
    Moved();
}

// Kept apart from the synced pose: this is the pose as Box2D returns it, while the synced one is
// as the transform returns it, and rounding can make them differ.
void Rigidbody2D::NoteBodyPose() {
    bodyPosition_ = FromB2(body_->GetPosition());
    bodyAngle_ = body_->GetAngle();
}

bool Rigidbody2D::MayMove() const {
    return body_ && body_->IsEnabled() && body_->GetType() != b2_staticBody && body_->IsAwake();
}

// Needs a body; the caller has to make sure there is one.
void Rigidbody2D::WriteBackPose() {
    const Vec2 position = FromB2(body_->GetPosition());
    // An unmoved body leaves its transform alone (rewriting a child's pose only adds rounding).
    if (position == bodyPosition_ && body_->GetAngle() == bodyAngle_) return;
    NoteBodyPose();
    Transform& t = transform();
    // Box2D knows nothing of z, so the transform's own depth is kept.
    t.SetPosition({position.x, position.y, t.position().z});
    t.SetRotation(bodyAngle_ * kRad2Deg);
    // What the transform reads back, so that the next sync sees no move by code.
    syncedPosition_ = t.position().xy();
    syncedRotation_ = t.rotation();
    Moved();
}

void Rigidbody2D::Moved() {
    if (physics_) movedInPass_ = physics_->contactPass_;
}

void Rigidbody2D::ApplyMass() {
    // The flag stays set on a body that is not dynamic, so the mass is applied once it becomes so.
    if (!massDirty_ || !body_ || body_->GetType() != b2_dynamicBody) return;
    massDirty_ = false;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // The shapes' areas give the mass distribution; mass_ gives the total.
    const float scale = data.mass > 0 ? mass_ / data.mass : 0.0f;
    data.mass = mass_;
    // Inertia scales with mass: shapes of mass 4 and inertia 8 with mass_ 2 give a scale of 0.5
    // and an inertia of 4.
    data.I *= scale;
    // Box2D asserts a positive inertia about the centre; a shape too small for one turns not at all.
    if (data.I - data.mass * b2Dot(data.center, data.center) <= 0) data.I = 0;
    body_->SetMassData(&data);
}

}  // namespace eng
