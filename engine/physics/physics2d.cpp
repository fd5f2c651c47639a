#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/physics/world_callbacks.h"

namespace eng {
namespace {

// More would only let a slow frame fall further behind.
constexpr int kMaxStepsPerFrame = 4;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent()) ++depth;
    return depth;
}

}  // namespace

Physics2D::Physics2D()
    : callbacks_(std::make_unique<WorldCallbacks>(layers_)),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -10.0f))),
      triggers_(std::make_unique<TriggerContacts>()) {
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
}

Physics2D::~Physics2D() {
    for (Collider2D* collider : colliders_) collider->Detach();
    for (Rigidbody2D* body : bodies_) body->Detach();
    for (HingeJoint2D* joint : joints_) joint->Detach();
}

Vec2 Physics2D::gravity() const { return FromB2(world_->GetGravity()); }

void Physics2D::SetGravity(Vec2 gravity) {
    if (IsFinite(gravity)) world_->SetGravity(ToB2(gravity));
}

void Physics2D::SetFixedTimeStep(float seconds) {
    if (seconds > 0 && std::isfinite(seconds)) fixedTimeStep_ = seconds;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    layers_.SetIgnored(layerA, layerB, ignore);
    // Box2D filters a pair when it first meets: filter every pair again, and wake resting bodies,
    // which would otherwise keep resting on what they may now pass through.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    }
    for (Collider2D* collider : colliders_) collider->Moved();
}

void Physics2D::Step(Scene& scene, float deltaTime) {
    Adopt(scene);
    SyncPoses();
    AdvanceBodies(deltaTime);
    triggers_->Update(*world_, colliders_, layers_, contactPass_++);
}

void Physics2D::Adopt(const Scene& scene) {
    auto adopt = [this](auto tracked) {
        for (std::size_t i = 0; i < tracked.size(); ++i) {
            auto* component = tracked[i];
            if (!component->physics_ && component->isActiveAndEnabled()) Add(*component);
        }
    };
    adopt(scene.Tracked<Rigidbody2D>());
    adopt(scene.Tracked<Collider2D>());
    adopt(scene.Tracked<HingeJoint2D>());
}

void Physics2D::Sync(bool layers) {
    for (Rigidbody2D* body : bodies_) body->SyncPose();
    // A sync may attach a rigid body not attached yet: the next sync then looks at every collider.
    const bool everyCollider = shapesChanged_ || stampedBodies_ != bodiesChanged_;
    shapesChanged_ = false;
    stampedBodies_ = bodiesChanged_;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        SyncStamp& stamp = stamps_[i];
        const bool changed = everyCollider || stamp.transform->worldVersion() != stamp.worldVersion ||
                             (layers && stamp.transform->gameObject().layer() != stamp.layer);
        if (!changed) continue;
        Collider2D& collider = *colliders_[i];
        collider.SyncShapes(*this);
        stamp.worldVersion = collider.synced_.worldVersion;
        stamp.layer = collider.filterLayer_;
    }
    for (HingeJoint2D* joint : joints_) joint->Sync(*this);
}

void Physics2D::AdvanceBodies(float deltaTime) {
    if (!(deltaTime > 0) || !std::isfinite(deltaTime)) return;
    accumulated_ += deltaTime;
    int steps = 0;
    while (accumulated_ >= fixedTimeStep_ && steps < kMaxStepsPerFrame) {
        accumulated_ -= fixedTimeStep_;
        ++steps;
    }
    accumulated_ = std::min(accumulated_, fixedTimeStep_);
    if (steps == 0) return;
    if (bodies_.empty()) {
        // Nothing to simulate, and Box2D's solver would still visit every collider's static body:
        // a step of no time only lets the broad phase take in the shapes code moved.
        world_->Step(0, kVelocityIterations, kPositionIterations);
        return;
    }
    for (Rigidbody2D* body : bodies_) {
        body->ApplyMass();
        body->mayMoveBeforeStep_ = body->MayMove();
    }
    for (int i = 0; i < steps; ++i) world_->Step(fixedTimeStep_, kVelocityIterations, kPositionIterations);
    WriteBackPoses();
}

void Physics2D::WriteBackPoses() {
    // Bodies awake before the steps moved even if they fell asleep; others may have been woken.
    writeBack_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* body = bodies_[i];
        if (body->mayMoveBeforeStep_ || body->MayMove()) writeBack_.push_back({Depth(body->transform()), i, body});
    }
    // Parents first: writing a parent moves its children, whose own poses are written after.
    std::sort(writeBack_.begin(), writeBack_.end(), [](const PendingWrite& a, const PendingWrite& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const PendingWrite& pending : writeBack_) pending.body->WriteBackPose();
}

void Physics2D::Add(Collider2D& collider) {
    if (collider.physics_) return;
    collider.physics_ = this;
    collider.serial_ = ++lastSerial_;
    collider.ForgetLookups();
    collider.ShapeChanged();
    colliders_.push_back(&collider);
    stamps_.push_back({&collider.transform(), collider.synced_.worldVersion, collider.filterLayer_});
}

void Physics2D::Remove(Collider2D& collider, bool reportExits) {
    triggers_->End(collider, reportExits);
    collider.ReleaseShapes(*world_);
    if (const auto at = std::find(colliders_.begin(), colliders_.end(), &collider); at != colliders_.end()) {
        stamps_.erase(stamps_.begin() + (at - colliders_.begin()));
        colliders_.erase(at);
    }
    collider.physics_ = nullptr;
    if (reportExits) triggers_->Dispatch();
}

void Physics2D::Add(Rigidbody2D& body) {
    if (body.physics_) return;
    body.physics_ = this;
    bodies_.push_back(&body);
    ++bodiesChanged_;
    body.CreateBody(*world_);
}

void Physics2D::Remove(Rigidbody2D& body) {
    // Box2D only says goodbye to the fixtures it destroys: a collider whose shape had no area
    // would keep pointing at the destroyed body.
    for (Collider2D* collider : colliders_) {
        if (collider->shapesBody_ && collider->shapesBody_ == body.body_) collider->ForgetShapes();
    }
    body.DestroyBody(*world_);
    std::erase(bodies_, &body);
    ++bodiesChanged_;
    body.physics_ = nullptr;
}

void Physics2D::Add(HingeJoint2D& joint) {
    if (joint.physics_) return;
    joint.physics_ = this;
    joint.Changed();
    joints_.push_back(&joint);
}

void Physics2D::Remove(HingeJoint2D& joint) {
    joint.DestroyJoint(*world_);
    std::erase(joints_, &joint);
    joint.physics_ = nullptr;
}

b2Body* Physics2D::BodyOf(Rigidbody2D& body) {
    if (!body.physics_ && body.isActiveAndEnabled()) Add(body);
    return body.physics_ == this ? body.body_ : nullptr;
}

}  // namespace eng
