#pragma once
// The touching pairs in which at least one collider is a trigger, found with the broad phase and
// Box2D's overlap test whatever the bodies' types (Box2D itself only pairs dynamic bodies), and the
// enter and exit reports made from the pairs that began or ended. Reports are queued first and
// dispatched after, so callbacks may create, destroy, enable and disable colliders (a collider
// disabled during a dispatch has its exits queued behind the others).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/object.h"

class b2World;

namespace eng {

class Collider2D;
class GameObject;
class LayerCollisionMatrix;

class TriggerContacts {
public:
    // Finds this pass's pairs among colliders (all attached to world) and reports the changes.
    // Only colliders that moved in this pass look for their contacts again; pairs of two that kept
    // still keep touching.
    void Update(b2World& world, std::span<Collider2D* const> colliders, const LayerCollisionMatrix& layers,
                std::uint32_t pass);
    // Ends every pair of the collider; queues its exits when report (Dispatch sends them).
    void End(Collider2D& collider, bool report);
    void Dispatch();

private:
    struct Pair {
        std::uint64_t key;  // the two serials, lower first: sorts pairs deterministically
        Collider2D* first;
        Collider2D* second;
        bool operator<(const Pair& other) const { return key < other.key; }
    };
    struct Report {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        bool began;
    };

    void CollectTouching(b2World& world, Collider2D& mover, const LayerCollisionMatrix& layers, std::uint32_t pass);
    // Queues a report for each pair of from that is not in against.
    void QueueMissing(const std::vector<Pair>& from, const std::vector<Pair>& against, bool began);
    static void Notify(Collider2D& self, Collider2D& other, bool began);
    static void NotifyObject(GameObject& receiver, Collider2D& other, bool began);

    std::vector<Pair> current_;
    std::vector<Pair> found_;
    std::vector<Report> reports_;
    bool dispatching_ = false;
};

}  // namespace eng
