#pragma once
// The 2D physics system, on Box2D. The runtime provides it to the scene (scene.Provide) and calls
// Step once per frame; components find it with scene().Service<Physics2D>().
//
// The game moves its objects by code, so colliders follow their transforms: every Step (and every
// query) first gives the enabled colliders whose transforms changed since the last sync their new
// poses; the others are left as they are. Trigger contacts are found by the system itself, for
// every pair in which at least one collider is a trigger, whatever the bodies' types (two triggers
// moved by code touch like any others). Rigid bodies and hinge joints exist for
// the rag doll: dynamic bodies fall, collide with solid colliders and write their poses back.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/raycast_hit2d.h"

class b2World;
class b2Body;
class b2Shape;
struct b2Transform;

namespace eng {

class Scene;
class Transform;
class Collider2D;
class Rigidbody2D;
class HingeJoint2D;
class TriggerContacts;
class WorldCallbacks;

class Physics2D {
public:
    static constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

    Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;
    // Components still attached keep working as if no physics were provided.
    ~Physics2D();

    // One frame: colliders, bodies and joints take their transforms' poses; rigid bodies advance by
    // the whole fixed steps that fit into the accumulated deltaTime (at most a few per frame) and
    // write their poses back; then OnTriggerEnter2D / OnTriggerExit2D go to every active behaviour of
    // both objects of each contact that began or ended (and of their rigid bodies' objects), exits
    // first, once all of them are known, so callbacks may create and destroy objects freely.
    void Step(Scene& scene, float deltaTime);

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    // Seconds per rigid-body step; 1/60 by default, so a 60 fps frame is exactly one step.
    float fixedTimeStep() const { return fixedTimeStep_; }
    void SetFixedTimeStep(float seconds);
    // Whether a ray that starts inside a collider hits it at its origin (distance 0). On by default.
    bool queriesStartInColliders() const { return queriesStartInColliders_; }
    void SetQueriesStartInColliders(bool hit) { queriesStartInColliders_ = hit; }

    // Layer pairs that ignore each other, for solid collisions and trigger contacts alike.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const { return layers_.Ignores(layerA, layerB); }

    // Queries see triggers and solid colliders of the layers in layerMask, with the poses their
    // transforms have right now. Among equally good candidates the one enabled first wins, and the
    // contacts of one Step are reported in that order too.
    //
    // The first collider on the ray from origin along direction, within distance (infinite allowed).
    // A zero direction, or a distance of 0 or less, asks for a collider containing origin.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfiniteDistance,
                         int layerMask = Layers::kAllLayers);
    // A collider containing the point, or null.
    Collider2D* OverlapPoint(Vec2 point, int layerMask = Layers::kAllLayers);
    // A collider overlapping the shape, or null; angle in degrees.
    Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = Layers::kAllLayers);
    Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask = Layers::kAllLayers);
    Collider2D* OverlapArea(Vec2 cornerA, Vec2 cornerB, int layerMask = Layers::kAllLayers);
    // Every collider overlapping the area, each once, the one enabled first first. results is
    // cleared and refilled, so a caller that keeps it allocates nothing once it is large enough.
    void OverlapAreaAll(Vec2 cornerA, Vec2 cornerB, std::vector<Collider2D*>& results,
                        int layerMask = Layers::kAllLayers);

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class HingeJoint2D;

    void Add(Collider2D& collider);
    // Ends the collider's contacts, reporting their exits when reportExits, and drops its shapes.
    void Remove(Collider2D& collider, bool reportExits);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(HingeJoint2D& joint);
    void Remove(HingeJoint2D& joint);
    // The Box2D body of a rigid body, attaching it first if it is enabled and free; null otherwise.
    b2Body* BodyOf(Rigidbody2D& body);

    // Components enabled before this system was provided to their scene.
    void Adopt(const Scene& scene);
    // Gives every collider, body and joint that changed since the last sync its new pose and shape.
    void SyncPoses() { Sync(true); }
    // The same for a query, which reads layers itself: a collider that only changed layer waits.
    void SyncForQuery() { Sync(false); }
    void Sync(bool layers);
    void AdvanceBodies(float deltaTime);
    void WriteBackPoses();
    // Whether candidate wins a tie against best (null: no best yet): the older collider does.
    static bool Precedes(const Collider2D& candidate, const Collider2D* best);
    Collider2D* ColliderContaining(Vec2 point, int layerMask) const;
    Collider2D* ColliderOverlapping(const b2Shape& shape, const b2Transform& pose, int layerMask);

    b2World& world() { return *world_; }
    b2Body& ground() { return *ground_; }

    LayerCollisionMatrix layers_;
    std::unique_ptr<WorldCallbacks> callbacks_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<TriggerContacts> triggers_;
    b2Body* ground_ = nullptr;  // static body at the origin, for joints pinned to the world

    std::vector<Collider2D*> colliders_;
    // What the last sync saw of each collider (in the order of colliders_), packed so that looking
    // for the few that changed reads little.
    struct SyncStamp {
        const Transform* transform;
        std::uint32_t worldVersion;
        int layer;
    };
    std::vector<SyncStamp> stamps_;
    // Changes a stamp does not show: every collider is looked at again.
    bool shapesChanged_ = false;
    std::uint32_t stampedBodies_ = 0;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<HingeJoint2D*> joints_;
    struct PendingWrite {
        int depth;
        std::size_t order;  // in bodies_: keeps the order among equals without a stable sort's buffer
        Rigidbody2D* body;
    };
    std::vector<PendingWrite> writeBack_;

    std::uint32_t bodiesChanged_ = 0;  // counts rigid bodies attached and removed
    // The trigger pass to come; colliders and bodies note in which pass they last moved.
    std::uint32_t contactPass_ = 1;
    float fixedTimeStep_ = 1.0f / 60.0f;
    float accumulated_ = 0;
    bool queriesStartInColliders_ = true;
    std::uint32_t lastSerial_ = 0;
};

}  // namespace eng
