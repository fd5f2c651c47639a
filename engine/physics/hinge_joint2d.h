#pragma once
// A hinge between the Rigidbody2D on this object and connectedBody (or a fixed point of the world
// while connectedBody is null): the point anchor of this object and the point connectedAnchor
// of the connected object are held together, each in its object's local space (scale included; a
// world point when pinned to the world). Enabling the component creates the hinge, disabling it
// removes it, so a rag doll's joints can wait disabled until they are needed.
//
// The angle is this body's rotation minus the connected body's, minus referenceAngle, in degrees;
// with useLimits it stays within [lowerAngle, upperAngle]. So with referenceAngle 0 the limits
// count from the pose in which both bodies are turned alike, as limbs built straight are.
#include <typeindex>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class b2Joint;
class b2World;

namespace eng {

class Physics2D;
class Rigidbody2D;

class HingeJoint2D final : public Behaviour {
public:
    HingeJoint2D() = default;
    HingeJoint2D(const HingeJoint2D&) = delete;
    HingeJoint2D& operator=(const HingeJoint2D&) = delete;
    ~HingeJoint2D() override;

    std::type_index TrackType() const override { return typeid(HingeJoint2D); }

    // Null pins this body to the world. A connected body that is later destroyed leaves the hinge
    // without effect (it does not fall back to the world).
    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 localPoint);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 point);

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    // In either order.
    void SetLimits(float lowerDegrees, float upperDegrees);
    float referenceAngle() const { return referenceAngle_; }
    void SetReferenceAngle(float degrees);

    // The current angle from the two transforms.
    float jointAngle() const;
    // The body on this object that the hinge turns (null if there is none).
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class WorldCallbacks;

    // Creates the Box2D hinge once both bodies exist; re-creates it after a change.
    void Sync(Physics2D& physics);
    void DestroyJoint(b2World& world);
    void Changed() { dirty_ = true; }
    void ForgetJoint() { joint_ = nullptr; }
    void Detach();

    Ref<Rigidbody2D> connectedBody_;
    bool pinnedToWorld_ = true;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool useLimits_ = false;
    float lowerAngle_ = 0;
    float upperAngle_ = 0;
    float referenceAngle_ = 0;

    Physics2D* physics_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool dirty_ = true;
    bool reportedMissingBody_ = false;
};

}  // namespace eng
