/*
 * Keeps the list of touching trigger pairs from pass to pass and turns its changes into enter and
 * exit callbacks. Update builds the new list from pairs carried over and fresh overlap tests, then
 * compares it with the old one in both directions; the differences become queued reports, which
 * Dispatch delivers. The comparison needs both lists sorted by key and free of duplicates: Update
 * sees to that, and End keeps the order when it takes a collider's pairs out.
 */
#include "engine/physics/trigger_contacts.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

void TriggerContacts::Update(b2World& world, std::span<Collider2D* const> colliders,
                             const LayerCollisionMatrix& layers, std::uint32_t pass) {
    found_.clear();
    for (const Pair& pair : current_) {
        // A pair with a mover is left out and must be found again by CollectTouching, or it counts
        // as ended.
        if (!pair.first->MovedIn(pass) && !pair.second->MovedIn(pass)) found_.push_back(pair);
    }
    for (Collider2D* collider : colliders) {
        const b2Body* body = collider->shapesBody_;
        if (collider->MovedIn(pass) && body && body->IsEnabled()) CollectTouching(world, *collider, layers, pass);
    }
    std::sort(found_.begin(), found_.end());
    // Colliders with several fixtures can record the same pair repeatedly; one entry must remain,
    // so that a contact gives one report.
    found_.erase(std::unique(found_.begin(), found_.end(), [](const Pair& a, const Pair& b) { return a.key == b.key; }),
                 found_.end());
    QueueMissing(current_, found_, false);
    QueueMissing(found_, current_, true);
    // Swapped before the callbacks run, so that an End called from one of them edits the new list.
    current_.swap(found_);
    Dispatch();
}

void TriggerContacts::CollectTouching(b2World& world, Collider2D& mover, const LayerCollisionMatrix& layers,
                                      std::uint32_t pass) {
    for (b2Fixture* fixture : mover.fixtures_) {
        const b2Transform& pose = fixture->GetBody()->GetTransform();
        ForEachFixtureIn(world, fixture->GetAABB(0), [&](b2Fixture& candidate) {
            Collider2D& other = ColliderOf(candidate);
            if (!mover.isTrigger_ && !other.isTrigger_) return;
            if (candidate.GetBody() == fixture->GetBody() || &other.gameObject() == &mover.gameObject()) return;
            // Two movers find each other; the older one records the pair.
            if (other.serial_ < mover.serial_ && other.MovedIn(pass)) return;
            if (layers.Ignores(mover.layer(), other.layer())) return;
            if (!b2TestOverlap(fixture->GetShape(), 0, candidate.GetShape(), 0, pose, candidate.GetBody()->GetTransform())) {
                return;
            }
            const bool moverFirst = mover.serial_ < other.serial_;
            Collider2D& first = moverFirst ? mover : other;
            Collider2D& second = moverFirst ? other : mover;
            // Serials 3 and 7 give the key 3 * 2^32 + 7, whichever of the two was the mover.
            found_.push_back({(std::uint64_t{first.serial_} << 32) | second.serial_, &first, &second});
        });
    }
}

// Walks both sorted lists once, and match never steps back. Keys 2, 5, 9 against 2, 9 report 5
// alone.
void TriggerContacts::QueueMissing(const std::vector<Pair>& from, const std::vector<Pair>& against, bool began) {
    auto match = against.begin();
    for (const Pair& pair : from) {
        while (match != against.end() && match->key < pair.key) ++match;
        if (match == against.end() || match->key != pair.key) reports_.push_back({pair.first, pair.second, began});
    }
}

void TriggerContacts::End(Collider2D& collider, bool report) {
    std::erase_if(current_, [&](const Pair& pair) {
        if (pair.first != &collider && pair.second != &collider) return false;
        if (report) reports_.push_back({pair.first, pair.second, false});
        return true;
    });
}

void TriggerContacts::Dispatch() {
    // A nested call can return at once: the running loop rereads reports_.size() and reaches what
    // was added.
    if (dispatching_) return;
    struct Scope {
        explicit Scope(TriggerContacts& owner) : owner(owner) { owner.dispatching_ = true; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // Runs even if a callback throws; with the flag left set, later calls would send nothing.
        ~Scope() {
            owner.reports_.clear();
            owner.dispatching_ = false;
        }
        TriggerContacts& owner;
    } scope(*this);
    // Callbacks may queue more reports (by disabling colliders); they are sent in this same loop.
    for (std::size_t i = 0; i < reports_.size(); ++i) {
        // Copied, because a callback may grow reports_ and so move its elements.
        const Report report = reports_[i];
        if (report.first && report.second) Notify(*report.first, *report.second, report.began);
        // Tested again, since the first Notify may have destroyed either collider.
        if (report.first && report.second) Notify(*report.second, *report.first, report.began);
    }
}

void TriggerContacts::Notify(Collider2D& self, Collider2D& other, bool began) {
    const Rigidbody2D* body = self.attachedRigidbody();
    // Taken before the first callbacks, which may destroy the body or its object. It stays null
    // when the body sits on the collider's own object, which would otherwise be told twice.
    const Ref<GameObject> bodyObject = body && &body->gameObject() != &self.gameObject() ? &body->gameObject() : nullptr;
    const Ref<Collider2D> otherAlive(other);
    NotifyObject(self.gameObject(), other, began);
    if (bodyObject && otherAlive) NotifyObject(*bodyObject, other, began);
}

void TriggerContacts::NotifyObject(GameObject& receiver, Collider2D& other, bool began) {
    const Ref<GameObject> receiverAlive(receiver);
    const Ref<Collider2D> otherAlive(other);
    // Goes by index and rereads the size each turn, because a callback may add or remove
    // components and invalidate iterators.
    for (std::size_t i = 0; receiverAlive && otherAlive && i < receiver.components().size(); ++i) {
        // Objects on their way out hear nothing more.
        if (receiver.isDestroying()) return;
        Behaviour& behaviour = *receiver.components()[i];
        if (!behaviour.isActiveAndEnabled()) continue;
        if (began) {
            behaviour.OnTriggerEnter2D(other);
        } else {
            behaviour.OnTriggerExit2D(other);
        }
    }
}

}  // namespace eng
