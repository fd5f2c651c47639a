/*
 * Switches the sprint clip, its rig and its effects on and off, and shows or hides the snail
 * shell. Stopping a sprint puts the recorded parts back by hand. Hiding the shell is a routine
 * that waits for the shell's animator, and its handle doubles as the sign that a hide is under
 * way.
 */
#include "game/swing/body/player_animation.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/flow/game_manager.h"

namespace vs {
namespace {
void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.get()) o->SetActive(active);
}
}  // namespace

void PlayerAnimation::Awake() {
    if (eng::Animator* a = animator.get()) a->SetEnabled(false);
}

void PlayerAnimation::Update() {
    const eng::Input* input = scene().Service<eng::Input>();
    const GameManager* gm = GameManager::existing();
    // Only the player's figure answers the keys; opponents share the class.
    if (!input || !gm || gm->player().get() != &gameObject()) return;
    if (input->GetKeyDown(ShowShellKey)) ShowSnailShell();
    if (input->GetKeyDown(HideShellKey)) HideSnailShell();
}

void PlayerAnimation::SetEffects(bool active) {
    for (const eng::Ref<eng::GameObject>& e : effect) SetActive(e, active);
}

void PlayerAnimation::PlaySprint() {
    SetActive(ik, true);
    if (eng::Animator* a = animator.get()) {
        a->SetEnabled(true);
        a->SetTrigger("Sprint");
    }
    SetEffects(true);
}

void PlayerAnimation::StopAniamtion() {
    SetActive(ik, false);
    // The animator is switched off before the parts are put back, so that the clip no longer
    // drives them.
    if (eng::Animator* a = animator.get()) a->SetEnabled(false);
    for (const RecoveryObject& r : recovery) {
        if (eng::Transform* t = r.target.get()) {
            t->SetLocalPosition(r.position);
            t->SetLocalRotation(r.eulerAngles.z);
        }
    }
    SetEffects(false);
}

void PlayerAnimation::ShowSnailShell() {
    // A hide still waiting would switch off the shell just shown. The handle is cleared too,
    // because HideSnailShell takes a set handle for a running hide.
    if (hideSnailShellCorou) StopRoutine(hideSnailShellCorou);
    hideSnailShellCorou.Reset();
    SetActive(snailShell, true);
    if (eng::Animator* a = snailShellAnimator.get()) a->SetTrigger("Show");
}

void PlayerAnimation::HideSnailShell() {
    const eng::GameObject* shell = snailShell.get();
    if (hideSnailShellCorou || !shell || !shell->activeSelf()) return;
    hideSnailShellCorou = StartRoutine(HideSnailShellRoutine());
}

eng::Routine PlayerAnimation::HideSnailShellRoutine() {
    eng::Animator* a = snailShellAnimator.get();
    if (a) a->SetTrigger("Hide");
    // The animator takes the trigger in its next update; until then the state read is still
    // "Show", whose time may be long past the mark.
    co_await eng::NextFrame{};
    // The animator is fetched again on each pass, as it may go away during the wait. A missing or
    // inactive one ends the loop, so the shell is still hidden.
    while ((a = snailShellAnimator.get()) && a->isActiveAndEnabled() &&
           a->GetCurrentStateInfo().normalizedTime < ShellHiddenAfter) {
        co_await eng::NextFrame{};
    }
    SetActive(snailShell, false);
    hideSnailShellCorou.Reset();
}

}  // namespace vs
