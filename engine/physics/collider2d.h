#pragma once
// Base of the 2D colliders (BoxCollider2D, CircleCollider2D, PolygonCollider2D).
//
// A collider follows its object's transform: position, rotation, and scale baked into the shape's
// size. It belongs to the nearest enabled Rigidbody2D on its object or up its parents; without one
// it is a static collider that code may still move freely. Its layer and tag are its object's.
// A trigger reports OnTriggerEnter2D / OnTriggerExit2D with every collider it touches (see
// Physics2D::Step). Disabling a collider, or deactivating or destroying its object, ends its
// contacts at once (a destruction when it takes effect, at the end of the frame): the exits go to
// each side that is still active and not being destroyed. A solid collider of a dynamic body
// collides with the other solid colliders unless their layers ignore each other.
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/physics/bounds2d.h"

class b2Body;
class b2Fixture;
class b2World;

namespace eng {

class Physics2D;
class Rigidbody2D;
class ShapeSink;

class Collider2D : public Behaviour {
public:
    Collider2D(const Collider2D&) = delete;
    Collider2D& operator=(const Collider2D&) = delete;
    ~Collider2D() override;

    std::type_index TrackType() const final { return typeid(Collider2D); }

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Where the shape's centre sits in the object's local space.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The world box around the shape as it is now; empty, at the object's position, while the
    // collider is disabled or its shape too small to exist.
    Bounds2D bounds() const;
    // Whether the world point lies inside the shape as it is now (false while disabled).
    bool OverlapPoint(Vec2 point) const;
    // The body this collider belongs to; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;

    int layer() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D();
    // Derived setters call it so that the shape is rebuilt before it is next used.
    void ShapeChanged();
    // Room for the Box2D fixtures of a shape of this many pieces, taken when the shape is set so
    // that the first sync, often a later frame, allocates nothing.
    void ReserveShapePieces(std::size_t pieces) { fixtures_.reserve(pieces); }
    // Describes the shape: a point p of the object's local space lands at toSpace.Apply(p).
    virtual void BuildShape(const Affine2& toSpace, ShapeSink& sink) const = 0;

private:
    friend class Physics2D;
    friend class TriggerContacts;
    friend class WorldCallbacks;

    // The transform whose position and rotation the shape's body takes.
    const Transform& BodyOwner(const Rigidbody2D* body) const;
    // Object-local to body space: the owner's scale and the local poses between the two.
    Affine2 LocalToBody(const Transform& owner) const;
    Affine2 LocalToShapeWorld() const;

    // Gives the Box2D shapes this collider's current pose and shape, rebuilding only what changed.
    void SyncShapes(Physics2D& physics);
    // Identifies the chain of parents, which decides the rigid body a collider belongs to.
    std::uintptr_t ParentChain() const;
    // The rigid body for this chain of parents, walking up them only when the chain or the set of
    // bodies changed since the last walk.
    Rigidbody2D* RigidbodyFor(std::uintptr_t parents) const;
    Rigidbody2D* FindRigidbody() const;
    Bounds2D ShapeBounds() const;
    // Lookups cached for another physics system, or for none, are stale.
    void ForgetLookups();
    b2Body* PlaceOwnBody(b2World& world);
    void DropOwnBody(b2World& world);
    void RebuildShapes(b2Body& body, const Affine2& toBody);
    void DestroyShapes();
    void ReleaseShapes(b2World& world);
    // Box2D destroyed the shapes along with the body they were on.
    void ForgetShapes();
    // Its contacts may have changed: the next trigger pass looks at them again.
    void Moved();
    bool MovedIn(std::uint32_t pass) const;
    // The physics system went away.
    void Detach();

    bool isTrigger_ = false;
    Vec2 offset_;
    bool shapeDirty_ = true;
    std::uint32_t shapeVersion_ = 0;  // counts shape changes, for the cached bounds

    Physics2D* physics_ = nullptr;
    std::uint32_t serial_ = 0;  // order of attachment, for deterministic contact and query order
    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr;     // the static body of a collider without a rigid body
    b2Body* shapesBody_ = nullptr;  // the body fixtures_ are on
    Affine2 shapesToBody_;
    int filterLayer_ = 0;
    std::uint32_t movedInPass_ = 0;
    // What the last sync saw; while it still holds, the shapes are up to date.
    struct SyncedFrom {
        std::uint32_t worldVersion = 0;
        std::uint32_t bodies = 0;  // Physics2D::bodiesChanged_
        std::uintptr_t parents = 0;
        Affine2 localToWorld;
        Rigidbody2D* rigidbody = nullptr;
    } synced_;
    struct BodyLookup {
        bool known = false;
        std::uintptr_t parents = 0;
        std::uint32_t bodies = 0;
        Rigidbody2D* rigidbody = nullptr;
    };
    mutable BodyLookup bodyLookup_;
    // The world bounds for a pose, a shape and a set of bodies; the bot asks every frame.
    struct BoundsKey {
        bool known = false;
        std::uint32_t worldVersion = 0;
        std::uint32_t shape = 0;
        std::uint32_t bodies = 0;
        bool operator==(const BoundsKey&) const = default;
    };
    mutable BoundsKey boundsKey_;
    mutable Bounds2D bounds_;
};

}  // namespace eng
