// Physics2D's queries: ray casts and overlap tests against the colliders' current poses.
#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/shape_sink.h"

namespace eng {
namespace {

// Stands in for an infinite distance: far beyond any world, short enough for float precision.
constexpr float kMaxCastLength = 1e5f;
// Shorter casts are point queries (Box2D cannot cast a ray of length 0).
constexpr float kMinCastLength = 1e-6f;

// The range test comes before the shift because shifting a 32-bit value by a negative count or by
// 32 or more is undefined. A collider on such a layer matches no mask, not even one with every bit
// set. Layer 5 matches a mask of 32, whose bit 5 is set.
bool InMask(const Collider2D& collider, int layerMask) {
    const int layer = collider.layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

// A query box; one thinner than Box2D can represent is tested as the thinnest one it can.
b2PolygonShape QueryBox(Vec2 size) {
    const float minHalf = ShapeSink::kMinEdge * 0.5f;
    b2PolygonShape box;
    // The absolute value lets a size be negative, as it is when an area's corners come in the
    // other order.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, minHalf), std::max(std::fabs(size.y) * 0.5f, minHalf));
    box.m_radius = 0;
    return box;
}

}  // namespace

// Serials grow with each collider added, so the lower one was enabled earlier. The comparison is
// strict: a collider never precedes itself, which sorting requires and which spares the current
// best a second shape test.
bool Physics2D::Precedes(const Collider2D& candidate, const Collider2D* best) {
    return !best || candidate.serial_ < best->serial_;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    SyncForQuery();
    if (!IsFinite(origin)) return {};
    const Vec2 unit = direction.Normalized();
    // NaN counts as 0 and infinity is cut to the cap. A negative distance stays negative and so
    // becomes a point query below.
    const float length = std::isnan(distance) ? 0.0f : std::min(distance, kMaxCastLength);
    const bool pointQuery = unit == Vec2{} || !(length >= kMinCastLength);
    // Box2D's own cast reports no hit on a circle or polygon the ray starts inside, so this case
    // is tested separately. The normal then points back along the ray, or is zero without a
    // direction.
    if (pointQuery || queriesStartInColliders_) {
        if (Collider2D* inside = ColliderContaining(origin, layerMask)) {
            return {inside, &inside->transform(), origin, -unit, 0, 0};
        }
        if (pointQuery) return {};
    }

    class Nearest final : public b2RayCastCallback {
    public:
        explicit Nearest(int mask) : mask_(mask) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D& candidate = ColliderOf(*fixture);
            if (!InMask(candidate, mask_)) return -1;  // not there: carry on as if it were not
            // A hit exactly at the ray's end has fraction 1, equal to the starting value; it still
            // counts because anything precedes a null best.
            if (fraction < fraction_ || (fraction == fraction_ && Precedes(candidate, collider_))) {
                collider_ = &candidate;
                point_ = FromB2(point);
                normal_ = FromB2(normal);
                fraction_ = fraction;
            }
            return fraction_;  // only nearer hits matter from here on
        }
        Collider2D* collider_ = nullptr;
        Vec2 point_, normal_;
        float fraction_ = 1;

    private:
        int mask_;
    } nearest(layerMask);
    world_->RayCast(&nearest, ToB2(origin), ToB2(origin + unit * length));
    if (!nearest.collider_) return {};
    // The fraction refers to the capped length: 0.25 of a ray of length 8 gives distance 2.
    return {nearest.collider_, &nearest.collider_->transform(), nearest.point_, nearest.normal_,
            nearest.fraction_ * length, nearest.fraction_};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    SyncForQuery();
    return IsFinite(point) ? ColliderContaining(point, layerMask) : nullptr;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    if (!IsFinite(center) || !std::isfinite(radius)) return nullptr;
    b2CircleShape circle;
    circle.m_radius = std::fabs(radius);
    return ColliderOverlapping(circle, b2Transform(ToB2(center), b2Rot(0)), layerMask);
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
    if (!IsFinite(center) || !IsFinite(size) || !std::isfinite(angle)) return nullptr;
    return ColliderOverlapping(QueryBox(size), b2Transform(ToB2(center), b2Rot(angle * kDeg2Rad)), layerMask);
}

Collider2D* Physics2D::OverlapArea(Vec2 cornerA, Vec2 cornerB, int layerMask) {
    // Corners (3, 1) and (1, 5) give centre (2, 3) and size (-2, 4), hence half extents 1 and 2.
    return OverlapBox((cornerA + cornerB) * 0.5f, cornerB - cornerA, 0, layerMask);
}

void Physics2D::OverlapAreaAll(Vec2 cornerA, Vec2 cornerB, std::vector<Collider2D*>& results, int layerMask) {
    // Cleared before the check, so corners that are not finite leave an empty list, not the
    // previous results.
    results.clear();
    if (!IsFinite(cornerA) || !IsFinite(cornerB)) return;
    SyncForQuery();
    const b2PolygonShape box = QueryBox(cornerB - cornerA);
    const b2Transform pose(ToB2((cornerA + cornerB) * 0.5f), b2Rot(0));
    b2AABB area;
    box.ComputeAABB(&area, pose, 0);
    ForEachFixtureIn(*world_, area, [&](b2Fixture& fixture) {
        Collider2D& candidate = ColliderOf(fixture);
        if (InMask(candidate, layerMask) &&
            b2TestOverlap(&box, 0, fixture.GetShape(), 0, pose, fixture.GetBody()->GetTransform())) {
            results.push_back(&candidate);
        }
    });
    // A collider of several fixtures is met once per fixture.
    std::sort(results.begin(), results.end(), [](const Collider2D* a, const Collider2D* b) { return Precedes(*a, b); });
    // Removing duplicates only compares neighbours. Serials differ between colliders, so the sort
    // has put repeats of one collider side by side.
    results.erase(std::unique(results.begin(), results.end()), results.end());
}

// Does not sync poses itself: callers must do so first. The lowest serial wins whatever order the
// fixtures arrive in.
Collider2D* Physics2D::ColliderContaining(Vec2 point, int layerMask) const {
    Collider2D* best = nullptr;
    b2AABB box;
    box.lowerBound = box.upperBound = ToB2(point);
    ForEachFixtureIn(*world_, box, [&](b2Fixture& fixture) {
        Collider2D& candidate = ColliderOf(fixture);
        // The cheap tests run first, so the exact point test is spent only on a fixture that could
        // replace the best.
        if (InMask(candidate, layerMask) && Precedes(candidate, best) && fixture.TestPoint(box.lowerBound)) {
            best = &candidate;
        }
    });
    return best;
}

// Syncs before searching, so the overlap queries built on it need not. The shape is given in its
// own space and pose places it in the world.
Collider2D* Physics2D::ColliderOverlapping(const b2Shape& shape, const b2Transform& pose, int layerMask) {
    SyncForQuery();
    Collider2D* best = nullptr;
    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    ForEachFixtureIn(*world_, box, [&](b2Fixture& fixture) {
        Collider2D& candidate = ColliderOf(fixture);
        if (InMask(candidate, layerMask) && Precedes(candidate, best) &&
            b2TestOverlap(&shape, 0, fixture.GetShape(), 0, pose, fixture.GetBody()->GetTransform())) {
            best = &candidate;
        }
    });
    return best;
}

}  // namespace eng
