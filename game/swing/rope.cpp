/*
 * Flies a rope head to a target point, then swings the body from it on a chain of pooled points.
 * Launch or LaunchToPos starts the flight; LateUpdate advances it until launchLength reaches the
 * distance to the target, when Connect lays out the chain and OnConnecting takes over on later
 * frames. Break puts the rope back to idle. isLaunching and isConnecting select the phase, and
 * currentPoints_ holds the points in use from the anchor outwards, with the body last.
 */
#include "game/swing/rope.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "game/flow/game_manager.h"
#include "game/flow/math_tool.h"
#include "game/swing/linkable_element.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope_point.h"

namespace vs {

void Rope::Awake() {
    SetUpPool();
    scene().Register<Rope>(*this);
    scene().Register<RopePort>(*this);
}

// The order in which the children are found becomes the chain order, so the first one found is the
// anchor end.
void Rope::SetUpPool() {
    std::vector<RopePoint*> found;
    gameObject().GetComponentsInChildren(found, true);
    points_.assign(found.begin(), found.end());
    // The chain relaxes each point towards the one before it.
    for (std::size_t i = 1; i < points_.size(); ++i) points_[i]->parent = points_[i - 1];
    segments = static_cast<int>(points_.size());
    // One more than the pool, for the body that LayOutChain appends after the points.
    currentPoints_.reserve(points_.size() + 1);
    chain_.Reserve(points_.size() + 1);
    lr_ = gameObject().GetComponent<eng::LineRenderer>();
    if (lr_) {
        lr_->positions.reserve(points_.size() + 1);
        lr_->SetEnabled(false);
    }
}

// With 12 segments currentPoints_ has 13 entries: index 11 is returned, and index 12 is the body.
PhysxPoint* Rope::endPoint() const {
    if (!isConnecting || segments <= 0 || currentPoints_.size() < 2) return nullptr;
    return currentPoints_[static_cast<std::size_t>(segments) - 1];
}

void Rope::SetRope(const RopeItem& item) {
    ropeItem = item;
    if (lr_) {
        if (eng::Resources* resources = scene().Service<eng::Resources>(); resources && !item.material.empty()) {
            lr_->SetSharedMaterial(resources->Load<eng::Material>(item.material));
        }
        lr_->startWidth = lr_->endWidth = item.width;
    }
    // The texture values depend on ropeItem and are stored in the material, so they are set again
    // after either changes.
    CorrentMaterial(length);
}

// An unknown ID, or no game manager, leaves the present rope as it was.
void Rope::SetRope(int ropeID) {
    const GameManager* gm = GameManager::existing();
    if (const RopeItem* item = gm ? gm->ropeConfig.GetItemByID(ropeID) : nullptr) SetRope(*item);
}

// Keeps the pictures in proportion as the rope grows. With bodyFlex 2, headRange 0.6 and length 3,
// the body repeats 6 times and the head takes 0.2 of the line. A zero length gives the head the
// whole line instead of dividing by zero.
void Rope::CorrentMaterial(float ropeLength) {
    if (!lr_) return;
    eng::Material& material = lr_->material();
    material.SetVector("_BodyTex_ST", {ropeItem.bodyFlex * ropeLength, 1, 0, 0});
    material.SetFloat("_HeadRange", ropeLength > 0 ? ropeItem.headRange / ropeLength : 1);
}

void Rope::Launch(LinkableElement* target, eng::Transform* linkTrans, eng::Vec2 pos) {
    linkTarget = target;
    linkTargetTrans = linkTrans;
    // Stored before tracking starts, because TrackTarget and OnConnecting both measure the
    // marker's movement from this position.
    if (linkTrans) linkTargetPrevPos = linkTrans->position().xy();
    LaunchToPos(pos);
    if (target && target->IsMoving()) trackRoutine_ = StartRoutine(TrackTarget());
}

// launchLength is not reset here; the head starts at the body because Break left it at zero.
void Rope::LaunchToPos(eng::Vec2 pos) {
    if (lr_) {
        lr_->SetEnabled(true);
        lr_->SetPositionCount(2);
        // Both ends coincide until OnLaunching draws the flight, so the previous rope's shape does
        // not reappear.
        lr_->SetPosition(0, {});
        lr_->SetPosition(1, {});
    }
    isLaunching = true;
    launchTargetPoint = pos;
}

eng::Routine Rope::TrackTarget() {
    co_await eng::NextFrame{};
    // Ends by itself once Connect or Break clears isLaunching.
    while (isLaunching) {
        if (const eng::Transform* marker = linkTargetTrans.get()) {
            const eng::Vec2 now = marker->position().xy();
            // Adding the marker's movement keeps the offset between the aimed point and the
            // marker. If the marker goes from (4, 6) to (4.5, 6), the target point moves by (0.5,
            // 0).
            launchTargetPoint += now - linkTargetPrevPos;
            linkTargetPrevPos = now;
        }
        co_await eng::NextFrame{};
    }
}

void Rope::SetPointMasses(float playerMass, float pointMass) {
    if (PlayerPhysx* body = player.get()) body->SetMass(playerMass);
    // Covers the whole pool, not just currentPoints_, since a later connection may use more points
    // than this one.
    for (PhysxPoint* p : points_) p->SetMass(pointMass);
}

// The zero masses last until Break, which sets 0.2 for the body and 0.01 for the points.
void Rope::ActivateFlyingAnimalMode() {
    isLinkingFlyingAnimal = true;
    SetPointMasses(0, 0);
}

void Rope::ActivateLandAnimalMode() { isLinkingLandAnimal = true; }

void Rope::ActivateSkyElementMode() { isLinkingSkyElement = true; }

// Needs a body and a non-empty pool, which Connect and DisplayRope check first.
void Rope::LayOutChain(eng::Vec2 towards) {
    PlayerPhysx* body = player.get();
    // Four segments per unit of length, capped by the pool. Length 3 gives 12 segments of 0.25;
    // with a pool of 8 it gives 8 segments of 0.375.
    segments = std::min(static_cast<int>(std::ceil(length * 4)), static_cast<int>(points_.size()));
    // A zero length still gets one segment, which keeps the index below and the division for step
    // valid.
    segments = std::max(segments, 1);
    currentPoints_.assign(points_.begin(), points_.begin() + segments);
    currentPoints_.push_back(body);
    // The last point in use varies with the length, so the body is linked again at each layout.
    body->parent = points_[static_cast<std::size_t>(segments) - 1];
    const float step = length / static_cast<float>(segments);
    for (std::size_t i = 0; i < currentPoints_.size(); ++i) {
        // Index 0 lands on the anchor and the body, at index `segments`, lands exactly `length`
        // away from it.
        currentPoints_[i]->SetPosition(origin + towards * (step * static_cast<float>(i)));
    }
}

// Turns the finished flight into a swing: the distance flown becomes the rope's length and the
// target point its anchor.
void Rope::Connect() {
    PlayerPhysx* body = player.get();
    if (!body || points_.empty()) return;
    isLaunching = false;
    isConnecting = true;
    length = launchLength;
    origin = launchTargetPoint;
    LayOutChain((body->position() - origin).Normalized());
    body->ResetPhysx();
    body->DoRopeMotion();
    // Called after the layout, so endPoint() already returns a point if the target asks the rope
    // for it.
    if (LinkableElement* target = linkTarget.get()) target->OnLink({origin.x, origin.y, 0}, *this);
    if (effect) eng::Instantiate(scene(), *effect, nullptr, {origin.x, origin.y, 0});
    const eng::Vec2 bodyVelocity = body->velocity();
    const float count = static_cast<float>(currentPoints_.size());
    for (int i = 0; i < segments; ++i) {
        PhysxPoint* p = currentPoints_[static_cast<std::size_t>(i)];
        p->ResetPhysx();
        // Speed rises along the chain from zero at the anchor. With 4 segments count is 5, and the
        // points get 0, 0.24, 0.48 and 0.72 of the body's velocity.
        p->SetVelocity(bodyVelocity * (static_cast<float>(i) * 1.2f / count));
    }
    ShowChain();
}

// Does nothing on an idle rope, so a second call does not tell the target again.
void Rope::Break() {
    if (!isLaunching && !isConnecting) return;
    if (isLinkingFlyingAnimal) {
        StopAllRoutines();
        isLinkingFlyingAnimal = false;
        SetPointMasses(0.2f, 0.01f);
    }
    if (isLinkingLandAnimal) {
        StopAllRoutines();
        isLinkingLandAnimal = false;
    }
    isLinkingSkyElement = false;
    // Told before the fields below are cleared, so the target can still read the length, origin
    // and points of the connection it loses.
    if (LinkableElement* target = linkTarget.get()) target->OnBreak(*this);
    linkTarget.Reset();
    if (lr_) lr_->SetEnabled(false);
    isLaunching = isConnecting = false;
    currentPoints_.clear();
    length = 0;
    origin = {};
    launchLength = 0;
}

void Rope::BreakAndProjectile() {
    Break();
    if (PlayerPhysx* body = player.get()) body->DoProjectileMotion();
}

// Hangs the body at rest from pos without a flight, replacing any chain in use.
void Rope::DisplayRope(eng::Vec2 pos) {
    PlayerPhysx* body = player.get();
    if (!body || points_.empty()) return;
    currentPoints_.clear();
    if (lr_) lr_->SetEnabled(true);
    isLaunching = false;
    isConnecting = true;
    length = displayLenght;
    origin = pos;
    // Starts 3 units straight below the anchor and turns by an eighth of pi (22.5 degrees) around
    // it, so the body begins off the vertical.
    body->SetPosition(MathTool::RotateAround(pos + eng::Vec2{0, -displayLenght}, pos, -eng::kPi / 8));
    body->SetVelocity({});
    // A launched rope gets these values from its last OnLaunching step; here there was no flight
    // to set them.
    CorrentMaterial(displayLenght);
    LayOutChain((body->position() - origin).Normalized());
    for (int i = 0; i < segments; ++i) currentPoints_[static_cast<std::size_t>(i)]->ResetPhysx();
    body->ResetPhysx();
    body->SetVelocity({});
    body->DoRopeMotion();
    ShowChain();
}

void Rope::Translate(eng::Vec2 v) {
    for (PhysxPoint* p : currentPoints_) p->Translate(v);
}

// The flight takes precedence if both flags are set. When OnLaunching connects the rope, the first
// OnConnecting step comes on the next frame.
void Rope::LateUpdate() {
    if (isLaunching) {
        OnLaunching();
    } else if (isConnecting) {
        OnConnecting();
    }
}

float Rope::HeadStep() const {
    const GameManager* gm = GameManager::existing();
    const float comboVelocity = gm ? gm->comboVelocity() : 0;
    // The combo value is a fraction added to the speed: launchSpeed 10 with 0.5 gives 15 units per
    // unit of Physx::Time.
    return (launchSpeed + comboVelocity * launchSpeed) * Physx::Time;
}

void Rope::OnLaunching() {
    PlayerPhysx* body = player.get();
    if (Physx::Pause || !body || points_.empty()) return;
    const eng::Vec2 from = body->position();
    // Measured afresh on each step, because the body moves and TrackTarget may shift the target.
    const float d = eng::Vec2::Distance(from, launchTargetPoint);
    const eng::Vec2 n = (launchTargetPoint - from).Normalized();
    launchLength = std::min(d, launchLength + HeadStep());
    const eng::Vec2 head = from + n * launchLength;
    points_.front()->SetPosition(head);
    CorrentMaterial(launchLength);
    // The exact comparison works because std::min returns d itself on arrival: at d = 5, a length
    // of 4.9 plus a step of 0.3 becomes 5. A target that comes closer than the length already
    // flown connects too.
    if (d != launchLength) {
        ShowLine(head, from);
    } else {
        Connect();
    }
}

void Rope::OnConnecting() {
    PlayerPhysx* body = player.get();
    const GameManager* gm = GameManager::existing();
    // A pause freezes the swing, except while the game manager is waiting.
    if ((Physx::Pause && !(gm && gm->isWaiting())) || !body || currentPoints_.empty()) return;
    if (isLinkingFlyingAnimal || isLinkingLandAnimal) {
        if (const eng::Transform* marker = linkTargetTrans.get()) {
            const eng::Vec2 now = marker->position().xy();
            const eng::Vec2 delta = now - linkTargetPrevPos;
            linkTargetPrevPos = now;
            origin += delta;
            if (isLinkingFlyingAnimal) {
                // Just the anchor point follows a flying animal, and relaxation passes the pull
                // down the chain; for a land animal the chain and body shift together, so the move
                // adds no stretch.
                currentPoints_.front()->Translate(delta);
            } else {
                Translate(delta);
            }
        }
    }
    // The points move freely first, and relaxation then corrects their spacing, in at most 7
    // passes. The body turns and the chain is drawn from the corrected positions.
    for (PhysxPoint* p : currentPoints_) p->Move();
    chain_.Gather(currentPoints_);
    chain_.Relax(scene(), ConstraintIterations, ConstraintError);
    chain_.Scatter(currentPoints_);
    body->Rotate();
    ShowChain();
}

void Rope::ShowChain() {
    for (PhysxPoint* p : currentPoints_) p->WriteTransform();
    if (!lr_) return;
    lr_->SetPositionCount(currentPoints_.size());
    for (std::size_t i = 0; i < currentPoints_.size(); ++i) lr_->SetPosition(i, {currentPoints_[i]->position(), 0});
}

// `from` must be the head's end, as the rope shader draws the head picture at the line's start.
void Rope::ShowLine(eng::Vec2 from, eng::Vec2 to) {
    if (!lr_) return;
    lr_->SetPositionCount(2);
    lr_->SetPosition(0, {from, 0});
    lr_->SetPosition(1, {to, 0});
}

}  // namespace vs
