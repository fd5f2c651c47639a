/*
 * Passes each change of motion on to the whole body: first it chooses which limb chains may turn
 * their limbs, then it tells every limb its new motion. Awake ties the limbs to this body and its
 * motion model, which they need for their velocity. Sprint clip and shell calls go to the
 * animation component, and are dropped if there is none.
 */
#include "game/swing/body/player_joint.h"

#include "engine/core/game_object.h"
#include "game/flow/game_manager.h"
#include "game/swing/body/joint_connector.h"
#include "game/swing/body/physx_joint.h"
#include "game/swing/body/player_animation.h"
#include "game/swing/player_physx.h"

namespace vs {
namespace {
void SetActive(const std::vector<eng::Ref<JointConnector>>& chains, bool active) {
    for (const eng::Ref<JointConnector>& chain : chains) {
        if (JointConnector* c = chain.get()) c->active = active;
    }
}
}  // namespace

void PlayerJoint::Awake() {
    animation_ = gameObject().GetComponent<PlayerAnimation>();
    PlayerPhysx* physx = gameObject().GetComponent<PlayerPhysx>();
    ForEachJoint([this, physx](PhysxJoint& limb) {
        limb.SetPhysxTarget(physx);
        limb.SetBody(this);
    });
}

template <class Operation>
void PlayerJoint::ForEachJoint(Operation operation) {
    // References to limbs that no longer exist are skipped. The template is defined in this source
    // file, so its callers must be here as well.
    for (const eng::Ref<PhysxJoint>& limb : joints) {
        if (PhysxJoint* j = limb.get()) operation(*j);
    }
}

void PlayerJoint::SetAllArmConnector(bool active) { SetActive(armConnector, active); }
void PlayerJoint::SetAllLegConnector(bool active) { SetActive(legConnector, active); }
void PlayerJoint::SetAllOtherConnector(bool active) { SetActive(otherConnector, active); }

eng::Event<>* PlayerJoint::SprintEndEvent() {
    GameManager* gm = GameManager::existing();
    // Null without a game manager, so callers must check before listening.
    return gm ? &gm->onSpriteEnd : nullptr;
}

void PlayerJoint::DoRopeMotion() {
    // The arm chains are off because the upper arms aim at the rope themselves. The other chains
    // keep the state they had.
    SetAllArmConnector(false);
    SetAllLegConnector(true);
    ForEachJoint([](PhysxJoint& j) { j.DoRopeMotion(); });
}

void PlayerJoint::DoProjectileMotion() {
    SetAllArmConnector(true);
    SetAllLegConnector(true);
    SetAllOtherConnector(true);
    ForEachJoint([](PhysxJoint& j) { j.DoProjectileMotion(); });
}

void PlayerJoint::DoSprintMotion() {
    SetAllArmConnector(false);
    SetAllLegConnector(false);
    SetAllOtherConnector(false);
    ForEachJoint([](PhysxJoint& j) { j.DoSprintMotion(); });
}

void PlayerJoint::DoUniformFallMotion() {
    // No chain is switched here: a fall goes on with those the previous motion left active.
    ForEachJoint([](PhysxJoint& j) { j.DoUniformFallMotion(); });
}

void PlayerJoint::FirstTimeLauchRope() {
    // Sets the chains only; the limbs keep their current motion until one of the Do calls changes
    // it.
    SetAllArmConnector(false);
    SetAllLegConnector(true);
    SetAllOtherConnector(true);
}

void PlayerJoint::Death(eng::Vec3 collisionPoint) {
    // The chains stop first, so that they don't turn arms and legs that physics is about to move.
    SetAllArmConnector(false);
    SetAllLegConnector(false);
    ForEachJoint([collisionPoint](PhysxJoint& j) { j.Death(collisionPoint); });
}

void PlayerJoint::PlaySprint() {
    if (PlayerAnimation* a = animation_.get()) a->PlaySprint();
}

void PlayerJoint::StopAniamtion() {
    if (PlayerAnimation* a = animation_.get()) a->StopAniamtion();
}

void PlayerJoint::ShowSnailShell() {
    if (PlayerAnimation* a = animation_.get()) a->ShowSnailShell();
}

void PlayerJoint::HideSnailShell() {
    if (PlayerAnimation* a = animation_.get()) a->HideSnailShell();
}

}  // namespace vs
