// Physics only re-syncs colliders that changed; every kind of change must still reach the shapes,
// the bounds, the attached body and the queries.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/rigidbody2d.h"
#include "tests/physics/physics_fixture.h"

namespace eng::physics_test {
namespace {

constexpr int kLayer = 8;

// Turns a missing collider into a name too, so hits and misses can be compared as strings and a
// failed check prints which object answered.
std::string NameOf(const Collider2D* collider) { return collider ? collider->gameObject().name() : "nothing"; }

// A unit box "piece" at (3, 0) under a "holder" at the origin.
struct Held {
    GameObject& holder;
    BoxCollider2D& piece;
};

class PhysicsChangeSyncTest : public PhysicsTest {
protected:
    // Synced by one frame, so what follows is a change since the last sync.
    Held MakeHeld() {
        // Everything a case creates hangs under the holder, including the extra parents that some
        // changes add, so Drop needs to destroy only this one object.
        GameObject& holder = Object("holder", {0, 0});
        auto& piece = Object("piece", {3, 0}, &holder.transform()).AddComponent<BoxCollider2D>();
        piece.SetSize({1, 1});
        // Without this frame the test's own query would be the collider's first sync, and a missed
        // change notification would go unnoticed.
        Frame();
        return {holder, piece};
    }
    void Drop(const Held& held) {
        scene.Destroy(&held.holder);
        Frame();
    }
};

using Change = std::function<void(PhysicsTest&, const Held&)>;

TEST_F(PhysicsChangeSyncTest, EveryChangeSinceTheLastSyncReachesTheQueries) {
    struct Case {
        const char* name;
        Change change;
        Vec2 probe;  // a point the piece covers after the change (and not before), or no longer covers
        bool seen;   // whether the piece answers there after the change
    };
    // Probes are picked so that the old and new shapes give different answers. Turning the holder
    // by 90 takes the centre from (3, 0) to (0, 3), doubling its scale takes it to (6, 0), and a
    // width of 3 reaches from 1.5 to 4.5, so 4.25 is newly covered.
    const Case cases[] = {
        {"moved", [](PhysicsTest&, const Held& h) { MoveTo(h.piece, {3, 4}); }, {3, 4}, true},
        {"moved by its parent", [](PhysicsTest&, const Held& h) { h.holder.transform().SetPosition({0, 4, 0}); },
         {3, 4},
         true},
        {"turned by its parent", [](PhysicsTest&, const Held& h) { h.holder.transform().SetRotation(90); }, {0, 3}, true},
        {"scaled by its parent", [](PhysicsTest&, const Held& h) { h.holder.transform().SetLocalScale({2, 2, 1}); },
         {6, 0},
         true},
        {"re-parented",
         [](PhysicsTest& t, const Held& h) {
             GameObject& other = t.Object("other", {0, 4}, &h.holder.transform());
             // Passing false keeps the local position, so the piece jumps from (3, 0) to (3, 4)
             // under its new parent. Keeping the world position would leave the shape where it was
             // and test nothing.
             h.piece.transform().SetParent(&other.transform(), false);
         },
         {3, 4},
         true},
        {"resized", [](PhysicsTest&, const Held& h) { h.piece.SetSize({3, 1}); }, {4.25f, 0}, true},
        {"offset", [](PhysicsTest&, const Held& h) { h.piece.SetOffset({0, 2}); }, {3, 2}, true},
        {"disabled", [](PhysicsTest&, const Held& h) { h.piece.SetEnabled(false); }, {3, 0}, false},
        {"deactivated with its parent", [](PhysicsTest&, const Held& h) { h.holder.SetActive(false); }, {3, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Held held = MakeHeld();
        c.change(*this, held);
        // No frame runs between the change and this query, so the query itself has to bring the
        // collider up to date.
        EXPECT_EQ(NameOf(physics.OverlapPoint(c.probe)), c.seen ? "piece" : "nothing");
        // The ray starts 10 above the probe and runs 20 down, so it passes through the probe
        // point.
        const RaycastHit2D down = physics.Raycast(c.probe + Vec2{0, 10}, {0, -1}, 20);
        EXPECT_EQ(NameOf(down.collider), c.seen ? "piece" : "nothing");
        Drop(held);
    }
}

TEST_F(PhysicsChangeSyncTest, AReactivatedColliderAnswersAgain) {
    const Held held = MakeHeld();
    held.holder.SetActive(false);
    // This frame lets the switched-off state be synced first. Without it, off and on would cancel
    // out before physics saw either. The second half does the same with the enabled flag.
    Frame();
    held.holder.SetActive(true);
    EXPECT_EQ(NameOf(physics.OverlapPoint({3, 0})), "piece");
    held.piece.SetEnabled(false);
    Frame();
    held.piece.SetEnabled(true);
    EXPECT_EQ(NameOf(physics.Raycast({3, 10}, {0, -1}).collider), "piece");
}

// Moves the piece in Update; a later behaviour of the same frame casts a ray at where it went.
class Mover : public Behaviour {
public:
    Mover(Collider2D& target, Vec2 to) : target_(target), to_(to) {}
    // Runs before Prober, although the test adds Mover to the object later.
    int ExecutionOrder() const override { return -1; }
    void Update() override { MoveTo(target_, to_); }

private:
    static void MoveTo(Collider2D& collider, Vec2 position) {
        collider.transform().SetPosition({position.x, position.y, 0});
    }
    Collider2D& target_;
    Vec2 to_;
};

class Prober : public Behaviour {
public:
    Prober(Physics2D& physics, Vec2 from, std::vector<std::string>& seen) : physics_(physics), from_(from), seen_(seen) {}
    // Adds one name per Update, so the length of the list also shows how many frames were probed.
    void Update() override { seen_.push_back(NameOf(physics_.Raycast(from_, {0, -1}).collider)); }

private:
    Physics2D& physics_;
    Vec2 from_;
    std::vector<std::string>& seen_;
};

TEST_F(PhysicsChangeSyncTest, ARayCastInUpdateSeesWhatAnEarlierUpdateMovedThatFrame) {
    const Held held = MakeHeld();
    // The slab spans x from -10 to 30, so the ray at x = 20 hits it while the piece is still at x
    // = 3. Once the piece is moved to (20, 0) it lies above the slab and is hit first; a move seen
    // a frame late would log "ground" twice.
    Box("ground", {10, -5}, {40, 1});
    std::vector<std::string> seen;
    GameObject& script = Object("script", {0, 0});
    script.AddComponent<Prober>(physics, Vec2{20, 10}, seen);
    Frame();
    ASSERT_EQ(seen, std::vector<std::string>{"ground"});
    script.AddComponent<Mover>(held.piece, Vec2{20, 0});
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"ground", "piece"}));
}

TEST_F(PhysicsChangeSyncTest, ATriggerCarriedByItsParentTouchesAndLeaves) {
    const Held held = MakeHeld();
    held.piece.SetIsTrigger(true);
    // The piece gets its own log so that both sides of a contact are recorded, the piece's entry
    // before the coin's.
    held.piece.gameObject().AddComponent<ContactLog>(contacts);
    LoggedTrigger("coin", {3, 6});
    Frame();
    EXPECT_EQ(TakeContacts(), std::vector<std::string>{});
    // Only the parent's transform is written. The piece, at local (3, 0), arrives at (3, 6) on the
    // coin, so the contact depends on the parent's move reaching its child.
    held.holder.transform().SetPosition({0, 6, 0});
    Frame();
    EXPECT_EQ(TakeContacts(), (std::vector<std::string>{"piece enter coin", "coin enter piece"}));
    held.holder.transform().SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(TakeContacts(), (std::vector<std::string>{"piece exit coin", "coin exit piece"}));
}

TEST_F(PhysicsChangeSyncTest, ATriggerMovedToAnIgnoredLayerLeavesWithoutMoving) {
    // The rule is set up front but does not matter yet, because both triggers start on layer 0 and
    // can touch. Later only the piece's layer changes, so the exit has to come from the layer and
    // not from any movement.
    physics.IgnoreLayerCollision(0, kLayer);
    const Held held = MakeHeld();
    held.piece.SetIsTrigger(true);
    held.piece.gameObject().AddComponent<ContactLog>(contacts);
    LoggedTrigger("coin", {3.5f, 0});
    Frame();
    EXPECT_EQ(TakeContacts(), (std::vector<std::string>{"piece enter coin", "coin enter piece"}));
    held.piece.gameObject().SetLayer(kLayer);
    Frame();
    EXPECT_EQ(TakeContacts(), (std::vector<std::string>{"piece exit coin", "coin exit piece"}));
}

// Bounds and the attached body are cached between queries; each of their inputs refreshes them.
TEST_F(PhysicsChangeSyncTest, CachedBoundsAndBodyFollowEveryInput) {
    struct Case {
        const char* name;
        Change change;
        Vec2 min, max;
        const char* body;  // the attached rigid body's object, or "none"
    };
    // The min and max values are world corners. A unit box centred on (3, 4), for example, spans
    // (2.5, 3.5) to (3.5, 4.5). A disabled collider is expected to shrink to a single point at its
    // position, here (3, 0).
    const Case cases[] = {
        {"moved", [](PhysicsTest&, const Held& h) { MoveTo(h.piece, {3, 4}); }, {2.5f, 3.5f}, {3.5f, 4.5f}, "none"},
        {"moved by its parent", [](PhysicsTest&, const Held& h) { h.holder.transform().SetPosition({1, 0, 0}); },
         {3.5f, -0.5f},
         {4.5f, 0.5f},
         "none"},
        {"resized", [](PhysicsTest&, const Held& h) { h.piece.SetSize({3, 1}); }, {1.5f, -0.5f}, {4.5f, 0.5f}, "none"},
        // With the body on the stretched parent, the stretch comes after the piece's own turn.
        {"given a body by its stretched parent",
         [](PhysicsTest&, const Held& h) {
             h.holder.transform().SetLocalScale({2, 1, 1});
             h.piece.transform().SetLocalPosition({1.5f, 0, 0});
             h.piece.transform().SetLocalRotation(90);
             h.piece.SetSize({2, 1});
             // With no body yet, the stretch applies along the piece's own axes before its turn:
             // its length of 2 doubles to 4 and then stands upright, giving a height of 4. Once
             // the holder has a body, the 2 by 1 box turns first to 1 by 2 and is then stretched
             // in x to 2 by 2, hence corners (2, -1) and (4, 1). Reading the bounds here also
             // fills the cache that the new body must refresh.
             const Bounds2D before = h.piece.bounds();
             EXPECT_NEAR(before.height, 4, 1e-4f);
             h.holder.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
         },
         {2, -1},
         {4, 1},
         "holder"},
        {"losing that body again",
         [](PhysicsTest&, const Held& h) {
             auto& body = h.holder.AddComponent<Rigidbody2D>();
             body.SetBodyType(RigidbodyType2D::Static);
             // Asking for the body here caches it, so disabling it afterwards has to clear a known
             // answer and not just an empty one.
             EXPECT_EQ(h.piece.attachedRigidbody(), &body);
             body.SetEnabled(false);
         },
         {2.5f, -0.5f},
         {3.5f, 0.5f},
         "none"},
        {"re-parented under a body",
         [](PhysicsTest& t, const Held& h) {
             GameObject& carrier = t.Object("carrier", {0, 4}, &h.holder.transform());
             carrier.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
             // The frame syncs the carrier's body while the piece is still outside it, so the
             // change of parent alone has to attach the piece. Being kinematic, the carrier does
             // not fall meanwhile.
             t.Frame();
             EXPECT_EQ(h.piece.attachedRigidbody(), nullptr);
             h.piece.transform().SetParent(&carrier.transform(), false);
         },
         {2.5f, 3.5f},
         {3.5f, 4.5f},
         "carrier"},
        {"disabled", [](PhysicsTest&, const Held& h) { h.piece.SetEnabled(false); }, {3, 0}, {3, 0}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Held held = MakeHeld();
        // Reading the bounds before the change makes sure a cached value exists that could go
        // stale; the left edge is 3 - 0.5 = 2.5.
        const Bounds2D start = held.piece.bounds();
        EXPECT_NEAR(start.min().x, 2.5f, 1e-4f);
        c.change(*this, held);
        const Bounds2D bounds = held.piece.bounds();
        EXPECT_NEAR(bounds.min().x, c.min.x, 1e-4f);
        EXPECT_NEAR(bounds.min().y, c.min.y, 1e-4f);
        EXPECT_NEAR(bounds.max().x, c.max.x, 1e-4f);
        EXPECT_NEAR(bounds.max().y, c.max.y, 1e-4f);
        const Rigidbody2D* body = held.piece.attachedRigidbody();
        EXPECT_EQ(body ? body->gameObject().name() : "none", c.body);
        Drop(held);
    }
}

}  // namespace
}  // namespace eng::physics_test
