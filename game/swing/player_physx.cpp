/*
 * Moves the player's body according to its current motion, which the Do... methods switch. Update
 * steps the motions other than RopeMotion, which is stepped from outside together with the rope.
 * Speed is the displacement between prevPosition and position, and that pair hands it from one
 * motion to the next, so the order in which the two are written matters. Forces collect in
 * acceleration until a motion step spends them. On the rope, the half circle and turning sense are
 * compared with the previous step to find forward passes, which drive the combo and the boost.
 */
#include "game/swing/player_physx.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/flow/body_port.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/math_tool.h"
#include "game/flow/world_queries.h"
#include "game/swing/camera_control.h"
#include "game/swing/linkable_element.h"
#include "game/swing/player_control.h"
#include "game/swing/rope.h"

namespace vs {
namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr eng::Vec2 kDown{0, -10};
constexpr float kStep2 = Physx::Time * Physx::Time;
}  // namespace

eng::Vec2 PlayerPhysx::origin() const {
    const Rope* r = rope.get();
    return r ? r->origin : eng::Vec2{};
}

float PlayerPhysx::radius() const {
    const Rope* r = rope.get();
    return r ? r->length : 0;
}

void PlayerPhysx::Awake() {
    PhysxPoint::Awake();
    isPlayer = true;
    slowForce = 1;
    scene().Register<PlayerPhysx>(*this);
    scene().Register<MotionPort>(*this);
    if (Rope* r = scene().Part<Rope>()) r->player = this;
}

void PlayerPhysx::Start() {
    SetMass(0.2f);
    rope = scene().Part<Rope>();
    g = 10;
    // Makes the initial velocity zero; otherwise the gap to an unset previous position would count
    // as speed.
    prevPosition = position();
}

BodyPort* PlayerPhysx::body() const { return gameObject().GetComponent<BodyPort>(); }

bool PlayerPhysx::RopeHoldsFlyingAnimal() const {
    const Rope* r = rope.get();
    return r && r->isLinkingFlyingAnimal;
}

bool PlayerPhysx::SimulationRuns() const {
    const GameManager* gm = GameManager::existing();
    return !Physx::Pause || (gm && gm->isWaiting());
}

void PlayerPhysx::Update() {
    // The rope steps the body in its own order, so moving it here too would advance a swing twice.
    if (SimulationRuns() && motion != Motion::RopeMotion) Move();
}

void PlayerPhysx::ResetPhysx() {
    acceleration = {};
    length = DistanceToParent();
}

void PlayerPhysx::AddForce(eng::Vec2 force, Space space) {
    if (space == Space::Self) {
        const float r = angle() * eng::kDeg2Rad;
        const eng::Vec2 turned{force.x * std::cos(r) - force.y * std::sin(r), force.x * std::sin(r) + force.y * std::cos(r)};
        // Restores the length that rounding in the turn may alter. At 90 degrees, (5, 0) becomes
        // (0, 5).
        force = MathTool::Resize(turned, force.Length());
    }
    // Forces add up until a motion step clears them. With the mass of 0.2 set in Start, a force of
    // 5 adds 25; a kinematic body gets 0.
    acceleration += force * invMass();
}

void PlayerPhysx::Move() {
    if (isKinematic) {
        prevPosition = position();
        return;
    }
    switch (motion) {
        case Motion::Not: break;
        case Motion::UniformFallMotion: UniformFallMotion(); break;
        case Motion::ProjectileMotion: ProjectileMotion(); break;
        case Motion::RopeMotion: RopeMotion(); break;
        case Motion::SprintMotion: SprintMotion(); break;
    }
}

int PlayerPhysx::combo() const {
    const GameManager* gm = GameManager::existing();
    return gm ? gm->combo() : 0;
}

void PlayerPhysx::SetCombo(int value) {
    if (GameManager* gm = GameManager::existing()) gm->SetCombo(value);
}

float PlayerPhysx::GetComboVelocity() const {
    const GameManager* gm = GameManager::existing();
    return gm ? gm->comboVelocity() : 0;
}

LinkableElement* PlayerPhysx::GetLastLinking() const {
    const Rope* r = rope.get();
    return r ? r->lastLinking.get() : nullptr;
}

float PlayerPhysx::GetGroundDistance() const {
    const PlayerControl* control = scene().Part<PlayerControl>();
    return control ? control->groundDistance() : -1;
}

// Rope motion: Verlet with gravity entering twice, so the body swings heavier than the rope.
void PlayerPhysx::RopeMotion() {
    const eng::Vec2 gravityTerm = (acceleration + kDown) * kStep2;
    eng::Vec2 u = (position() - prevPosition) + kDown * kStep2;
    if (RopeHoldsFlyingAnimal()) u.x *= 0.75f;
    prevVelocity = u;
    prevPosition = position();
    SetPosition(position() + u * Damping + gravityTerm);
    // Cleared before the swing logic runs, so a push made there is kept for the next step.
    acceleration = {};
    if (!InPlay()) {
        RopeMotionInReady();
    } else {
        RopeMotionInPlay();
    }
}

bool PlayerPhysx::InPlay() const {
    const GameManager* gm = GameManager::existing();
    return gm && gm->isGaming() && !gm->isWaiting();
}

float PlayerPhysx::SwingAngle() const {
    const eng::Vec2 d = position() - origin();
    // Runs from 0 to pi; below half pi the body is right of the origin. Exactly on the origin this
    // divides 0 by 0, and the NaN becomes 0 below.
    const float a = std::acos(d.x / d.Length());
    return std::isnan(a) ? 0.0f : a;
}

bool PlayerPhysx::TurnsClockwise() const {
    const eng::Vec2 o = origin();
    const eng::Vec2 a = prevPosition - o, b = position() - o;
    // Sign of the cross product of the previous and current offsets: from (0, -1) to (1, 0) it is
    // 0 * 0 - (-1) * 1 = 1, so counter-clockwise.
    return a.x * b.y - a.y * b.x < 0;
}

void PlayerPhysx::Push(bool clockwise) { AddForce(clockwise ? eng::Vec2{-5, 0} : eng::Vec2{5, 0}, Space::Self); }

void PlayerPhysx::RopeMotionInReady() {
    const bool rightHalf = SwingAngle() < kHalfPi;
    // Changing halves pushes along the previous step's turning sense, and a reversal pushes along
    // the new one below, so the hanging body is driven on in both directions.
    if (rightHalf != isRightHalfCircle) Push(isClockwise);
    isRightHalfCircle = rightHalf;
    const bool clockwise = TurnsClockwise();
    const bool senseChanged = clockwise != isClockwise;
    isClockwise = clockwise;
    if (senseChanged) Push(isClockwise);
}

void PlayerPhysx::RopeMotionInPlay() {
    if (RopeHoldsFlyingAnimal()) return;
    const bool rightHalf = SwingAngle() < kHalfPi;
    // A forward pass: the body went from the left half to the right while the previous step turned
    // counter-clockwise, so it swung through below the origin.
    if (rightHalf && !isRightHalfCircle && !isClockwise) {
        if (MathTool::RelativeHorizontalAngle(velocity(), {}) > 2) AddForce();
        const int n = cycleNumber++;
        if (n == 0) {
            const float speed = velocity().Length();
            const Rope* r = rope.get();
            const LinkableElement* holding = r ? r->linkTarget.get() : nullptr;
            // Only the first pass on a rope can raise the combo. A fast pass on the element last
            // let go of leaves it unchanged; a slow pass clears it.
            if (speed > GameParameter::comboVelocityLowerLimit && GetLastLinking() != holding) {
                SetCombo(combo() + 1);
            } else if (speed <= GameParameter::comboVelocityLowerLimit) {
                SetCombo(0);
            }
        }
        // n counts from 0, so the third forward pass on the same rope loses the combo.
        if (n >= 2) SetCombo(0);
    }
    isRightHalfCircle = rightHalf;
    isClockwise = TurnsClockwise();
    if (isClockwise) SetCombo(0);
    const eng::Vec2 d = position() - origin();
    const eng::Vec2 ideal = isClockwise ? MathTool::Tangent(d) : MathTool::InverseTangent(d);
    directionErrorAngle = MathTool::AngleBetween(ideal, velocity());
}

void PlayerPhysx::AddForce() {
    if (!addForceCorou) addForceCorou = StartRoutine(AddForceRoutine());
}

void PlayerPhysx::PushOff() {
    SetVelocity(MathTool::Resize(velocity(), 0.2f));
    AddForce();
}

eng::Routine PlayerPhysx::AddForceRoutine() {
    const float target = GetComboVelocity() + 0.4f;
    while (!isClockwise && position().y < origin().y && motion == Motion::RopeMotion) {
        if (SimulationRuns()) {
            float r = target / velocity().Length();
            // Pushes only below 4/3 of the target speed: target 0.9 at speed 0.6 gives r = 1.5, at
            // speed 1.5 it gives 0.6 and no push. Near-zero speed makes r huge, hence the cap.
            if (r > 0.75f) {
                r = std::min(r, 5.0f);
                // The force grows steeply with rope length: radius 10 gives k = 0 and a force of
                // 3.5 r, radius 20 gives k = 1 and 7 r.
                const float k = std::pow(radius() * 0.1f - 1, 5.0f);
                AddForce({(k + 1) * r * 3.5f, 0}, Space::Self);
            }
        }
        co_await eng::NextFrame{};
    }
    addForceCorou.Reset();
}

void PlayerPhysx::Rotate() {
    const PhysxBase* p = parent.get();
    if (!p || p->invMass() + invMass() <= 0) return;
    const eng::Vec2 d = p->position() - position();
    // Measured from straight up: a parent directly above gives 0, one directly to the right gives
    // -90.
    const float target = std::atan2(-d.x, d.y) * eng::kRad2Deg;
    if (rotationLerp < 1) {
        // DoRopeMotion sets this to 0, so a new rope turns the body gradually instead of snapping
        // it round.
        rotationLerp += Physx::Time;
        SetAngle(MathTool::LerpAngle(angle(), target, rotationLerp));
    } else {
        SetAngle(target);
    }
}

void PlayerPhysx::DoRopeMotion() {
    BodyPort* b = body();
    if (motion == Motion::UniformFallMotion) {
        SetVelocity(MathTool::InverseTangent(position() - origin()) * velocity().Length());
        if (b) b->FirstTimeLauchRope();
    }
    // Must precede StopSlow, which resets slowForce to 1 and would hide that the body was slowed.
    if (slowForce != 1) SetVelocity(MathTool::Resize(velocity(), GameParameter::slowAfterRopeMotionVel));
    StopSlow();
    rotationLerp = 0;
    cycleNumber = 0;
    motion = Motion::RopeMotion;
    if (b) b->DoRopeMotion();
}

void PlayerPhysx::DoProjectileMotion() {
    t = 0;
    const eng::Vec2 launch = (velocity() + acceleration * kStep2) / Physx::Time;
    v = launch.Length();
    // acos alone cannot tell up from down. A launch of (3, -4) gives v = 5, cosine 0.6, sine 0.8
    // and direction -1, so the vertical speed comes out as -4.
    projectileDir = launch.y < 0 ? -1 : 1;
    // The sign of the vertical speed is carried by projectileDir; a level throw keeps its sense.
    theta = v > 0 ? std::acos(std::clamp(launch.x / v, -1.0f, 1.0f)) : 0;
    sinTheta = std::sin(theta);
    cosTheta = std::cos(theta);
    projectilePos = position();
    isClockwiseRotation = isClockwise;
    acceleration = {};
    motion = Motion::ProjectileMotion;
    if (BodyPort* b = body()) b->DoProjectileMotion();
}

void PlayerPhysx::ProjectileMotion() {
    // A force in flight starts a new parabola from here, because the formula below knows only the
    // launch values.
    if (acceleration != eng::Vec2{}) DoProjectileMotion();
    t += Physx::Time * Physx::MotionSpeed * slowForce;
    // Computed from the launch point and t, not from the last position, so a shift made from
    // outside is lost at the next step.
    const eng::Vec2 next = projectilePos + eng::Vec2{v * t * cosTheta, v * t * sinTheta * projectileDir - 0.5f * g * t * t};
    const float spin = velocity().Length() * 20 * rotationSpeed;
    SetAngle(angle() + (isClockwiseRotation ? -spin : spin));
    prevVelocity = velocity();
    prevPosition = position();
    SetPosition(next);
}

void PlayerPhysx::DoUniformFallMotion() {
    t = 0;
    uniformFallAccle = {};
    motion = Motion::UniformFallMotion;
    if (BodyPort* b = body()) b->DoUniformFallMotion();
}

void PlayerPhysx::UniformFallMotion() {
    uniformFallAccle += acceleration * kStep2;
    t += Physx::Time * 0.5f * Physx::MotionSpeed;
    // Linear in t, so this part of the fall has a constant speed.
    const float fall = g / 2 * t;
    SetPosition(position() + eng::Vec2{0, -(fall - prevFallPos)} + uniformFallAccle);
    if (uniformFallAccle.y > 0) uniformFallAccle.y = std::max(0.0f, uniformFallAccle.y - Physx::Time * (fall - prevFallPos));
    prevFallPos = fall;
    acceleration = {};
}

void PlayerPhysx::StartSlow() {
    // Another call while slowed neither extends nor restarts the slow-down.
    if (slowForce != 1) return;
    if (BodyPort* b = body()) b->ShowSnailShell();
    slowCorou = StartRoutine(SlowRoutine());
}

eng::Routine PlayerPhysx::SlowRoutine() {
    slowForce = GameParameter::slowForce;
    while (slowTime < GameParameter::slowTime) {
        slowTime += scene().time().unscaledDeltaTime();
        co_await eng::NextFrame{};
    }
    StopSlow();
}

void PlayerPhysx::StopSlow() {
    if (slowCorou) StopRoutine(slowCorou);
    slowCorou.Reset();
    slowForce = 1;
    slowTime = 0;
    if (BodyPort* b = body()) b->HideSnailShell();
}

void PlayerPhysx::DoSprintMotion() {
    // Set first, so that isSprinting() already holds while the rope is broken below.
    motion = Motion::SprintMotion;
    StopSlow();
    currSprintDistance = 0;
    sprintEnd = 0;
    waitTime = sprintWaitTime;
    Rope* r = rope.get();
    if (r && (r->isLaunching || r->isConnecting)) r->Break();
}

void PlayerPhysx::SprintMotion() {
    const float a = MathTool::LimitAngleIn180(angle());
    if (a != 0) {
        const float blended = MathTool::LerpAngle(a, 0, 0.1f);
        SetAngle(std::fabs(blended) < 1 ? 0 : blended);
    }
    if (waitTime > 0) {
        waitTime -= scene().time().deltaTime();
        SetVelocity({});
        if (waitTime <= 0) OnSprintWindUpEnd();
        return;
    }
    const float groundDistance = GetGroundDistance();
    const float dx = GameParameter::sprintSpeed * Physx::Time;
    float dy = std::sin(currSprintDistance * 0.5f) * 0.1f;
    if (groundDistance < spriteHeigth) dy += spriteHeigth * Physx::Time * 0.1f;
    SetPosition(position() + eng::Vec2{dx, dy});
    currSprintDistance += dx;
    if (currSprintDistance >= GameParameter::sprintDistance && sprintEnd == 0) {
        const eng::Vec2 p = position();
        const float groundHeight = p.y - groundDistance;
        // Searches from 3 ahead and 5 above the ground, then stops 3 short of the result: 250
        // gives 247. The sprint therefore runs on past sprintDistance until it reaches that x.
        sprintEnd = FirstLinkableAhead(scene(), {p.x + 3, groundHeight + 5}, 100) - 3;
    }
    // Puts prevPosition back to where this step began, so the motion after the sprint inherits its
    // speed.
    SetVelocity({dx, dy});
    if (sprintEnd != 0 && position().x >= sprintEnd) {
        SetAngle(sprintAngle);
        OnSprintEnd();
    }
}

void PlayerPhysx::OnSprintWindUpEnd() {
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    gm->SetPause(false);
    if (CameraControl* camera = scene().Part<CameraControl>()) camera->SetEffectCamera(false);
}

void PlayerPhysx::OnSprintEnd() {
    if (GameManager* gm = GameManager::existing()) gm->PlayerSprint(false);
}

}  // namespace vs
