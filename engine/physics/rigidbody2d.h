#pragma once
// A rigid body for the colliders on its object and below it (each collider belongs to the nearest
// enabled Rigidbody2D up its parents). Dynamic bodies fall with gravity, collide and write their
// poses back to their transforms; kinematic bodies move by their velocity; static ones stay. Code
// may still move any of them by setting the transform: the body jumps there, keeping its velocity.
//
// Units: metres, seconds, kilograms, degrees for angles and angular velocities. Without a
// Physics2D in the scene the values are kept and the actions (forces, sleeping) do nothing.
#include <cstdint>
#include <typeindex>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class b2Body;
class b2World;

namespace eng {

class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D {
    Force,   // newtons (newton metres for torque), applied over the next step
    Impulse  // newton seconds, applied at once
};
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

class Rigidbody2D final : public Behaviour {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = delete;
    Rigidbody2D& operator=(const Rigidbody2D&) = delete;
    ~Rigidbody2D() override;

    std::type_index TrackType() const override { return typeid(Rigidbody2D); }

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    // A body that is not simulated takes no part in physics: its colliders neither collide, touch
    // triggers nor answer queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    // Total mass, spread over the colliders' shapes by their areas; at least 1e-4.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Linear and angular damping, 0 and up.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Read when the body is created (on enabling): StartAsleep keeps it still until woken.
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D mode) { sleepMode_ = mode; }

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // At the centre of mass; wakes the body.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    void WakeUp();
    void Sleep();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class WorldCallbacks;

    void CreateBody(b2World& world);
    // Destroys the body and, with it, its colliders' shapes and its joints.
    void DestroyBody(b2World& world);
    void Detach();
    // Moves the body to its transform if code moved the transform since the last sync.
    void SyncPose();
    bool MayMove() const;
    void WriteBackPose();
    void NoteBodyPose();
    void MassChanged() { massDirty_ = true; }
    // Its colliders' contacts may have changed (see Collider2D::Moved).
    void Moved();
    void ApplyMass();
    // An impulse acts at once, so the shapes and the mass must be up to date first.
    void PrepareForImpulse();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    Vec2 velocity_;
    float angularVelocity_ = 0;

    Physics2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    bool massDirty_ = true;
    bool mayMoveBeforeStep_ = false;
    std::uint32_t movedInPass_ = 0;
    // The transform's pose when the body last took it or gave it back, and the body's own then.
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
    Vec2 bodyPosition_;
    float bodyAngle_ = 0;
};

}  // namespace eng
