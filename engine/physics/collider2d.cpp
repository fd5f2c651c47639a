#include "engine/physics/collider2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_sink.h"

namespace eng {
namespace {

Affine2 LocalPose(const Transform& t) {
    const Vec3 scale = t.localScale();
    return Affine2::TRS(t.localPosition().xy(), t.localRotation(), {scale.x, scale.y});
}

bool SameAffine(const Affine2& p, const Affine2& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Turns each piece into a fixture on one body.
class FixtureSink final : public ShapeSink {
public:
    FixtureSink(b2Body& body, Collider2D& owner, bool sensor, std::vector<b2Fixture*>& out)
        : body_(body), owner_(owner), sensor_(sensor), out_(out) {}

private:
    void Polygon(std::span<const Vec2> points) override {
        std::array<b2Vec2, kMaxPolygonPoints> vertices;
        for (std::size_t i = 0; i < points.size(); ++i) vertices[i] = ToB2(points[i]);
        b2PolygonShape shape;
        shape.Set(vertices.data(), static_cast<int32>(points.size()));
        // Triggers touch exactly; solids keep Box2D's skin, which keeps resting contacts stable.
        if (sensor_) shape.m_radius = 0;
        Add(shape);
    }
    void Circle(Vec2 center, float radius) override {
        b2CircleShape shape;
        shape.m_p = ToB2(center);
        shape.m_radius = radius;
        Add(shape);
    }
    void Add(const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = sensor_;
        def.density = sensor_ ? 0.0f : 1.0f;
        def.friction = 0.4f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&owner_);
        out_.push_back(body_.CreateFixture(&def));
    }

    b2Body& body_;
    Collider2D& owner_;
    bool sensor_;
    std::vector<b2Fixture*>& out_;
};

class BoundsSink final : public ShapeSink {
public:
    bool empty() const { return min_.x > max_.x; }
    Bounds2D bounds() const { return Bounds2D::FromMinMax(min_, max_); }

private:
    void Polygon(std::span<const Vec2> points) override {
        for (Vec2 p : points) Include(p, p);
    }
    void Circle(Vec2 center, float radius) override {
        Include(center - Vec2{radius, radius}, center + Vec2{radius, radius});
    }
    void Include(Vec2 low, Vec2 high) {
        min_ = {std::min(min_.x, low.x), std::min(min_.y, low.y)};
        max_ = {std::max(max_.x, high.x), std::max(max_.y, high.y)};
    }

    static constexpr float kHuge = std::numeric_limits<float>::max();
    Vec2 min_{kHuge, kHuge};
    Vec2 max_{-kHuge, -kHuge};
};

class PointSink final : public ShapeSink {
public:
    explicit PointSink(Vec2 point) : point_(point) {}
    bool inside() const { return inside_; }

private:
    void Polygon(std::span<const Vec2> points) override {
        float doubleArea = 0;
        for (std::size_t i = 0; i < points.size(); ++i) doubleArea += Cross(points[i], points[(i + 1) % points.size()]);
        const float winding = doubleArea > 0 ? 1.0f : -1.0f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % points.size()];
            if (Cross(b - a, point_ - a) * winding < 0) return;
        }
        inside_ = true;
    }
    void Circle(Vec2 center, float radius) override {
        if ((point_ - center).SqrLength() <= radius * radius) inside_ = true;
    }

    Vec2 point_;
    bool inside_ = false;
};

}  // namespace

Collider2D::~Collider2D() {
    if (physics_) physics_->Remove(*this, false);
}

void Collider2D::OnEnable() {
    if (Physics2D* physics = scene().Service<Physics2D>()) physics->Add(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->Remove(*this, true);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

int Collider2D::layer() const { return gameObject().layer(); }
const std::string& Collider2D::tag() const { return gameObject().tag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        Rigidbody2D* body = t->gameObject().GetComponent<Rigidbody2D>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

const Transform& Collider2D::BodyOwner(const Rigidbody2D* body) const {
    return body ? body->transform() : transform();
}

Affine2 Collider2D::LocalToBody(const Transform& owner) const {
    // Built from local values only, so it stays bit-identical while the body moves and turns.
    Affine2 chain;
    for (const Transform* t = &transform(); t && t != &owner; t = t->parent()) chain = LocalPose(*t) * chain;
    const Vec2 scale = owner.lossyScale();
    return Affine2{scale.x, 0, 0, scale.y, 0, 0} * chain;
}

Affine2 Collider2D::LocalToShapeWorld() const {
    const Transform& owner = BodyOwner(attachedRigidbody());
    return Affine2::TRS(owner.position().xy(), owner.rotation(), {1, 1}) * LocalToBody(owner);
}

Bounds2D Collider2D::bounds() const {
    const Vec2 here = transform().position().xy();
    if (!isActiveAndEnabled()) return Bounds2D::FromMinMax(here, here);
    BoundsSink sink;
    BuildShape(LocalToShapeWorld(), sink);
    return sink.empty() ? Bounds2D::FromMinMax(here, here) : sink.bounds();
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!isActiveAndEnabled()) return false;
    PointSink sink(point);
    BuildShape(LocalToShapeWorld(), sink);
    return sink.inside();
}

void Collider2D::SyncShapes(Physics2D& physics) {
    b2World& world = physics.world();
    Rigidbody2D* rigidbody = attachedRigidbody();
    b2Body* body = nullptr;
    if (rigidbody) {
        DropOwnBody(world);
        body = physics.BodyOf(*rigidbody);
    } else {
        body = PlaceOwnBody(world);
    }
    if (!body) {
        DestroyShapes();
        return;
    }
    const Affine2 toBody = LocalToBody(BodyOwner(rigidbody));
    if (shapeDirty_ || body != shapesBody_ || !SameAffine(toBody, shapesToBody_)) {
        RebuildShapes(*body, toBody);
    } else if (filterLayer_ != layer()) {
        filterLayer_ = layer();
        for (b2Fixture* fixture : fixtures_) fixture->Refilter();
    }
}

b2Body* Collider2D::PlaceOwnBody(b2World& world) {
    const Vec2 position = transform().position().xy();
    const float angle = transform().rotation() * kDeg2Rad;
    if (!IsFinite(position) || !std::isfinite(angle)) return ownBody_;
    if (!ownBody_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(position);
        def.angle = angle;
        ownBody_ = world.CreateBody(&def);
    } else if (FromB2(ownBody_->GetPosition()) != position || ownBody_->GetAngle() != angle) {
        ownBody_->SetTransform(ToB2(position), angle);
    }
    return ownBody_;
}

void Collider2D::DropOwnBody(b2World& world) {
    if (!ownBody_) return;
    if (shapesBody_ == ownBody_) DestroyShapes();
    world.DestroyBody(ownBody_);
    ownBody_ = nullptr;
}

void Collider2D::RebuildShapes(b2Body& body, const Affine2& toBody) {
    DestroyShapes();
    FixtureSink sink(body, *this, isTrigger_, fixtures_);
    BuildShape(toBody, sink);
    shapesBody_ = &body;
    shapesToBody_ = toBody;
    shapeDirty_ = false;
    filterLayer_ = layer();
    if (Rigidbody2D* rigidbody = RigidbodyOf(body)) rigidbody->MassChanged();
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
}

void Collider2D::ReleaseShapes(b2World& world) {
    DestroyShapes();
    DropOwnBody(world);
}

void Collider2D::ForgetShapes() {
    fixtures_.clear();
    shapesBody_ = nullptr;
    shapeDirty_ = true;
}

void Collider2D::Detach() {
    ForgetShapes();
    ownBody_ = nullptr;
    physics_ = nullptr;
}

}  // namespace eng
