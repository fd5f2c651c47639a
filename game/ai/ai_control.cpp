/*
 * Turns what happens to an opponent (the game start, collisions, peppers, a rope shot) into calls
 * on its motion model, limbs and rope, and into parameters of its state machine. No state is
 * changed directly: a method sets a toggle or the sprint flag, and the machine acts on it in its
 * own update. The parts on the same object fill in physx, joint and fsm from their own Awake, so
 * those references are tested before use.
 */
#include "game/ai/ai_control.h"

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "game/ai/ai_physx.h"
#include "game/ai/ai_player_graph.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_rope.h"
#include "game/flow/body_port.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/world_queries.h"
#include "game/swing/contact_element.h"

namespace vs {

AIRope* AIControl::aiRope() const {
    // Null when there is no rope yet and also when the rope is not an AIRope.
    return dynamic_cast<AIRope*>(rope.get());
}

void AIControl::Awake() {
    // The player's controller registers with the game controller; an opponent does not.
    boundaryMask = BoundaryMask();
    linkableMask = LinkableMask();
    if (ropeTemplate) {
        eng::GameObject* spawned = eng::Instantiate(scene(), *ropeTemplate, transform().parent());
        if (AIRope* own = spawned ? spawned->GetComponent<AIRope>() : nullptr) {
            rope = own;
            own->SetControl(this);
        }
    }
    if (GameManager* gm = GameManager::existing()) {
        started_ = gm->onStart.Listen(eng::Guarded(Life(), [this] { OnGameStart(); }));
    }
}

void AIControl::Start() {
    HangFromStartRope();
}

// Start calls this again after AIMatch::Spawn has already done so, so it has to stay repeatable.
void AIControl::HangFromStartRope() {
    player = physx;
    AIRope* own = aiRope();
    if (!own) return;
    own->player = physx;
    own->DisplayRope({0, GameManager::RopeHeight});
}

void AIControl::OnDestroy() {
    started_.Reset();
}

// It leaves its start rope as the player does: pushed to the same speed, with the swing boost.
// A later start of the same match is the player's revival: the opponent races on as it was.
void AIControl::OnGameStart() {
    if (hasStarted_) return;
    // From here on AIPhysx::InPlay answers true for this opponent.
    hasStarted_ = true;
    if (AIPhysx* body = physx.get()) body->PushOff();
    SetToggle(AIParameter::start);
}

void AIControl::SetToggle(const char* name) {
    // A toggle set before the machine's Awake has filled in fsm is dropped, not stored for later.
    if (AIPlayerStateMachine* machine = fsm.get()) machine->SetToggleParameter(name, true);
}

bool AIControl::isSprinting() const {
    const AIPhysx* body = physx.get();
    return body && body->isSprinting();
}

void AIControl::SetSpecialThingNumber(int value) {
    _specialThingNumber = value;
    // With two peppers held, ContactPepper passes 3: the sprint starts and the count returns to 0.
    // A larger value also ends at 0, with nothing carried over.
    if (_specialThingNumber < SprintPeppers) return;
    Sprint(true);
    _specialThingNumber = 0;
}

void AIControl::SetComboBuff(int value) {
    // Limited only from above: a value over comboBuffLayer is stored as comboBuffLayer.
    // comboVelocity grows in step with the stored number.
    _comboBuff = std::min(GameParameter::comboBuffLayer, value);
}

float AIControl::comboVelocity() const {
    return GameParameter::comboVelocityIncrease * static_cast<float>(_comboBuff);
}

bool AIControl::Launch(eng::Vec2 pos) {
    const WorldHit hit = ColliderAt(scene(), pos, linkableMask);
    // The rope is sent to the point the hit reports, along with the transform of the collider
    // found there, instead of to the raw aim point.
    return hit && PlayerControl::Launch(hit.point, &hit.collider->transform());
}

// Starting is ignored while a sprint already runs, but ending has no such test: each call with
// false puts the body back into projectile motion and raises onSpriteEnd. The machine learns of
// both through the sprint flag, which leads it into SprintState and out again.
void AIControl::Sprint(bool isStart) {
    AIPhysx* body = physx.get();
    if (!body) return;
    BodyPort* limbs = gameObject().GetComponent<BodyPort>();
    if (isStart) {
        if (body->isSprinting()) return;
        body->DoSprintMotion();
        if (limbs) {
            limbs->DoSprintMotion();
            limbs->PlaySprint();
        }
        if (AIPlayerStateMachine* machine = fsm.get()) machine->SetBoolParameter(AIParameter::sprint, true);
        return;
    }
    if (limbs) limbs->StopAniamtion();
    body->DoProjectileMotion();
    onSpriteEnd.Raise();
    if (AIPlayerStateMachine* machine = fsm.get()) machine->SetBoolParameter(AIParameter::sprint, false);
}

void AIControl::OnTriggerEnter2D(eng::Collider2D& other) {
    if (isDead || isWaiting) return;
    // The layer number becomes a single bit to compare with the mask: layer 3 gives 1 << 3 = 8.
    // This test stands before the sprint test because ground and walls must still stop a sprinting
    // opponent.
    if ((boundaryMask & (1 << other.gameObject().layer())) != 0) {
        ContactBoundary(other);
        return;
    }
    // A sprint passes through everything; coins and snails do nothing for an opponent.
    if (isSprinting()) return;
    const ContactElement* element = other.gameObject().GetComponent<ContactElement>();
    switch (element ? element->contact() : Contact::None) {
        case Contact::Bullet:
            ContactBullet();
            break;
        case Contact::Pepper:
            ContactPepper();
            break;
        case Contact::Pursuer:
            ContactPursuer();
            break;
        case Contact::Coin:
        case Contact::Snail:
        case Contact::None:
            break;
    }
}

void AIControl::ContactBoundary(eng::Collider2D& boundary) {
    // The sprint ends first, so the body is back in projectile motion and the sprint flag is
    // cleared before the landing or wall is handled.
    if (isSprinting()) Sprint(false);
    if (boundary.gameObject().CompareTag("Ground")) {
        TouchGround();
    } else if (boundary.gameObject().CompareTag("Wall") && TouchWall(boundary)) {
        // Both RopeState and LaunchState have an edge on this toggle, so a wall can end a swing as
        // well as a rope still in flight.
        SetToggle(AIParameter::breakRope);
    }
}

void AIControl::TouchGround() {
    const eng::Vec3 p = LowestCorner();
    if (Rope* own = rope.get()) own->Break();
    // OnTriggerEnter2D returns at once when this is set, so later contacts cannot run the landing
    // a second time.
    isDead = true;
    if (AIPhysx* body = physx.get()) body->isKinematic = true;
    if (BodyPort* limbs = gameObject().GetComponent<BodyPort>()) limbs->Death(p);
    PlaySound(soundConfig.fall);
    // The dust keeps the x and z of the lowest corner but sits at a fixed height of 0.2.
    SpawnDust({p.x, 0.2f, p.z});
    SetToggle(AIParameter::death);
}

void AIControl::ContactBullet() {
    SetToggle(AIParameter::beHit);
    Recoil();
}

void AIControl::ContactPepper() {
    // OnTriggerEnter2D already filters out sprints; this test keeps the same rule for other
    // callers of this public method.
    if (!isSprinting()) SetSpecialThingNumber(_specialThingNumber + 1);
}

void AIControl::ContactPursuer() {
    // Unlike a bullet hit, this sets no toggle, so the machine is not sent into BeHitState; the
    // flag alone records the catch.
    isTouchPursuer = true;
    Recoil();
}

}  // namespace vs
