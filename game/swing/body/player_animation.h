#pragma once
// The character's keyframed animation: the sprint clip with its rig and effects, the return to
// the rest pose afterwards, and the snail shell worn while slowed. An opponent's animation derives
// from it.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace vs {

// A part the sprint clip moves, and the local pose it returns to afterwards.
struct RecoveryObject {
    eng::Ref<eng::Transform> target;
    eng::Vec3 position;
    eng::Vec3 eulerAngles;
};

class PlayerAnimation : public eng::Behaviour {
public:
    // The hide routine lets the shell's "Hide" state run this many passes before the shell goes.
    static constexpr float ShellHiddenAfter = 1.5f;
    // Developer keys (SDL key codes of letters are their lower-case characters).
    static constexpr int ShowShellKey = 'a';
    static constexpr int HideShellKey = 'd';

    eng::Ref<eng::GameObject> ik;
    eng::Ref<eng::Animator> animator;
    std::vector<eng::Ref<eng::GameObject>> effect;
    std::vector<RecoveryObject> recovery;
    eng::Ref<eng::GameObject> snailShell;
    eng::Ref<eng::Animator> snailShellAnimator;
    eng::RoutineHandle hideSnailShellCorou;

    // Holds the animator until a sprint.
    void Awake() override;
    void Update() override;

    void PlaySprint();
    void StopAniamtion();
    void ShowSnailShell();
    void HideSnailShell();

private:
    eng::Routine HideSnailShellRoutine();
    void SetEffects(bool active);
};

}  // namespace vs
