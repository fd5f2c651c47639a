/*
 * Keeps each collider's Box2D fixtures in step with its transform, layer and shape. Setters only
 * mark the shape changed; SyncShapes later picks the body, either the rigid body's or a static one
 * of its own, and rebuilds, refilters or leaves the fixtures. Bounds and point queries skip Box2D:
 * they run BuildShape into a geometry sink with the transform's current pose, so they see moves
 * not yet synced. Physics2D sets physics_ when it adds a collider and clears it on removal, and
 * its counters tell when cached lookups are stale.
 */
#include "engine/physics/collider2d.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/fixture_sink.h"
#include "engine/physics/geometry_sinks.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {
namespace {

Affine2 LocalPose(const Transform& t) {
    const Vec3 scale = t.localScale();
    return Affine2::TRS(t.localPosition().xy(), t.localRotation(), {scale.x, scale.y});
}

// Exact comparison is intended: LocalToBody repeats the same bits while its inputs stay the same,
// so a tolerance would only hide small real changes.
bool SameAffine(const Affine2& p, const Affine2& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

}  // namespace

// Most shapes are one piece.
Collider2D::Collider2D() { ReserveShapePieces(1); }

Collider2D::~Collider2D() {
    // The derived part is already destroyed here, so BuildShape can no longer be called; the
    // shapes are torn down and no exits are reported.
    if (physics_) physics_->Remove(*this, false);
}

void Collider2D::OnEnable() {
    // Without the service the collider stays unattached until Physics2D::Adopt finds it during a
    // step.
    if (Physics2D* physics = scene().Service<Physics2D>()) physics->Add(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->Remove(*this, true);
}

void Collider2D::ShapeChanged() {
    // Three readers need telling: the flag forces a rebuild in SyncShapes, the version outdates
    // the cached bounds, and shapesChanged_ makes the next Physics2D::Sync visit colliders whose
    // transforms did not change.
    shapeDirty_ = true;
    ++shapeVersion_;
    if (physics_) physics_->shapesChanged_ = true;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // The sensor flag is handed over when fixtures are created, so switching it goes through a
    // rebuild.
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

int Collider2D::layer() const { return gameObject().layer(); }
const std::string& Collider2D::tag() const { return gameObject().tag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return physics_ ? RigidbodyFor(ParentChain()) : FindRigidbody(); }

Rigidbody2D* Collider2D::RigidbodyFor(std::uintptr_t parents) const {
    const std::uint32_t bodies = physics_->bodiesChanged_;
    // Needs physics_ to be set. The body counter matters as much as the chain, since adding or
    // removing a rigid body changes the answer without moving any transform.
    if (!bodyLookup_.known || bodyLookup_.parents != parents || bodyLookup_.bodies != bodies) {
        bodyLookup_ = {true, parents, bodies, FindRigidbody()};
    }
    return bodyLookup_.rigidbody;
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        Rigidbody2D* body = t->gameObject().GetComponent<Rigidbody2D>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

void Collider2D::ForgetLookups() {
    bodyLookup_ = {};
    boundsKey_ = {};
}

const Transform& Collider2D::BodyOwner(const Rigidbody2D* body) const {
    return body ? body->transform() : transform();
}

Affine2 Collider2D::LocalToBody(const Transform& owner) const {
    // Built from local values only, so it stays bit-identical while the body moves and turns.
    Affine2 chain;
    for (const Transform* t = &transform(); t && t != &owner; t = t->parent()) chain = LocalPose(*t) * chain;
    // The owner's scale goes in here because a Box2D body has only position and angle. With owner
    // scale 2, a child at local (3, 0) lands at (6, 0) in body space.
    const Vec2 scale = owner.lossyScale();
    return Affine2{scale.x, 0, 0, scale.y, 0, 0} * chain;
}

Affine2 Collider2D::LocalToShapeWorld() const {
    const Transform& owner = BodyOwner(attachedRigidbody());
    // Unit scale, because LocalToBody has already applied the owner's scale; using it again would
    // count it twice.
    return Affine2::TRS(owner.position().xy(), owner.rotation(), {1, 1}) * LocalToBody(owner);
}

Bounds2D Collider2D::bounds() const {
    if (!isActiveAndEnabled()) {
        const Vec2 here = transform().position().xy();
        return Bounds2D::FromMinMax(here, here);
    }
    // Unattached, there is no body counter to key the cache on, so the box is computed afresh.
    if (!physics_) return ShapeBounds();
    // The body set stands in for the rigid body, which decides how scale reaches the shape.
    const BoundsKey key{true, transform().worldVersion(), shapeVersion_, physics_->bodiesChanged_};
    if (!(key == boundsKey_)) {
        bounds_ = ShapeBounds();
        boundsKey_ = key;
    }
    return bounds_;
}

Bounds2D Collider2D::ShapeBounds() const {
    BoundsSink sink;
    BuildShape(LocalToShapeWorld(), sink);
    const Vec2 here = transform().position().xy();
    return sink.empty() ? Bounds2D::FromMinMax(here, here) : sink.bounds();
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!isActiveAndEnabled()) return false;
    PointSink sink(point);
    BuildShape(LocalToShapeWorld(), sink);
    return sink.inside();
}

std::uintptr_t Collider2D::ParentChain() const {
    std::uintptr_t chain = 0;
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        // The factor makes order count: addresses 5 then 7 give 162, while 7 then 5 give 222. The
        // collider's own transform is left out.
        chain = chain * 31 + reinterpret_cast<std::uintptr_t>(t);
    }
    return chain;
}

void Collider2D::SyncShapes(Physics2D& physics) {
    // Most colliders keep still: their transform's world version tells so without reading the pose.
    const std::uint32_t version = transform().worldVersion();
    const bool sameBodies = synced_.bodies == physics.bodiesChanged_;
    if (shapesBody_ && !shapeDirty_ && sameBodies && version == synced_.worldVersion && filterLayer_ == layer()) {
        return;
    }
    const std::uintptr_t parents = ParentChain();
    Rigidbody2D* rigidbody = RigidbodyFor(parents);
    const bool sameBody = shapesBody_ && sameBodies && parents == synced_.parents && rigidbody == synced_.rigidbody;
    if (sameBody && !shapeDirty_ && filterLayer_ == layer() &&
        SameAffine(transform().LocalToWorld(), synced_.localToWorld)) {
        // The version moved but the pose did not; storing it lets the cheap test above succeed
        // next time.
        synced_.worldVersion = version;
        return;
    }
    b2World& world = physics.world();
    b2Body* body = nullptr;
    if (rigidbody) {
        DropOwnBody(world);
        // BodyOf may attach a rigid body that was not attached yet, which raises bodiesChanged_.
        body = physics.BodyOf(*rigidbody);
    } else {
        body = PlaceOwnBody(world);
    }
    if (!body) {
        // With shapesBody_ null neither early return above can pass, so the next call starts over.
        DestroyShapes();
        return;
    }
    const Affine2 toBody = LocalToBody(BodyOwner(rigidbody));
    // A moving rigid body leaves toBody unchanged, so its fixtures survive; a new scale or a child
    // moved relative to the body forces a rebuild.
    if (shapeDirty_ || body != shapesBody_ || !SameAffine(toBody, shapesToBody_)) {
        RebuildShapes(*body, toBody);
    } else if (filterLayer_ != layer()) {
        filterLayer_ = layer();
        for (b2Fixture* fixture : fixtures_) fixture->Refilter();
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
        Moved();
    }
    // Reads bodiesChanged_ again rather than reusing an earlier value, since BodyOf may have
    // raised it.
    synced_ = {version, physics.bodiesChanged_, parents, transform().LocalToWorld(), rigidbody};
}

b2Body* Collider2D::PlaceOwnBody(b2World& world) {
    const Vec2 position = transform().position().xy();
    const float angle = transform().rotation() * kDeg2Rad;
    // A pose that is not finite never reaches Box2D: the body stays where it was last placed, or
    // null is returned if there is none yet.
    if (!IsFinite(position) || !std::isfinite(angle)) return ownBody_;
    if (!ownBody_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(position);
        def.angle = angle;
        ownBody_ = world.CreateBody(&def);
        Moved();
    } else if (FromB2(ownBody_->GetPosition()) != position || ownBody_->GetAngle() != angle) {
        ownBody_->SetTransform(ToB2(position), angle);
        Moved();
    }
    return ownBody_;
}

void Collider2D::DropOwnBody(b2World& world) {
    if (!ownBody_) return;
    // Shapes go first, because destroying the body frees its fixtures and would leave fixtures_
    // dangling. Shapes on another body are left alone.
    if (shapesBody_ == ownBody_) DestroyShapes();
    world.DestroyBody(ownBody_);
    ownBody_ = nullptr;
}

void Collider2D::RebuildShapes(b2Body& body, const Affine2& toBody) {
    // Must precede the new body and sink: old fixtures are destroyed through the old shapesBody_,
    // and the sink appends to fixtures_.
    DestroyShapes();
    FixtureSink sink(body, *this, isTrigger_, fixtures_);
    BuildShape(toBody, sink);
    shapesBody_ = &body;
    shapesToBody_ = toBody;
    shapeDirty_ = false;
    filterLayer_ = layer();
    Moved();
    if (Rigidbody2D* rigidbody = RigidbodyOf(body)) rigidbody->MassChanged();
    // The state above is recorded even without fixtures, so an unchanged empty shape is not
    // rebuilt, or warned about, on each sync.
    if (fixtures_.empty()) {
        Log::Warning("Collider2D on '" + gameObject().name() +
                     "': the shape has no area at this size and scale; it takes no part in physics");
    }
}

void Collider2D::DestroyShapes() {
    if (!shapesBody_) return;
    for (b2Fixture* fixture : fixtures_) shapesBody_->DestroyFixture(fixture);
    fixtures_.clear();
    if (Rigidbody2D* rigidbody = RigidbodyOf(*shapesBody_)) rigidbody->MassChanged();
    shapesBody_ = nullptr;
    Moved();
}

void Collider2D::ReleaseShapes(b2World& world) {
    DestroyShapes();
    DropOwnBody(world);
}

void Collider2D::ForgetShapes() {
    // Clears the pointers without destroying anything, since the fixtures are gone or go with
    // their body, then marks the shape for rebuilding.
    fixtures_.clear();
    shapesBody_ = nullptr;
    ShapeChanged();
}

void Collider2D::Moved() {
    // Step passes contactPass_ to the trigger update and increments it before that call runs, so a
    // move made during the update is stamped for the next pass.
    if (physics_) movedInPass_ = physics_->contactPass_;
}

bool Collider2D::MovedIn(std::uint32_t pass) const {
    if (movedInPass_ == pass) return true;
    // The shapes are on the body the last sync found (its removal drops them).
    const Rigidbody2D* body = shapesBody_ ? synced_.rigidbody : nullptr;
    return body && body->movedInPass_ == pass;
}

void Collider2D::Detach() {
    ForgetShapes();
    ownBody_ = nullptr;
    physics_ = nullptr;
}

}  // namespace eng
