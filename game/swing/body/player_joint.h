#pragma once
// The character's jointed body: every limb and the limb chains, grouped into arms, legs and the
// rest. The motion model switches the chains and the limbs' motions as the body swings, flies,
// sprints and dies; the keyframed sprint and the snail shell go to the animation on the same object.
// An opponent's body derives from it and answers for its own controller.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/flow/body_port.h"

namespace vs {

class PhysxJoint;
class JointConnector;
class PlayerAnimation;

class PlayerJoint : public eng::Behaviour, public BodyPort {
public:
    std::vector<eng::Ref<PhysxJoint>> joints;
    std::vector<eng::Ref<JointConnector>> armConnector;
    std::vector<eng::Ref<JointConnector>> legConnector;
    std::vector<eng::Ref<JointConnector>> otherConnector;

    // Gives every limb the motion model of its own object.
    void Awake() override;
    virtual void SetAllArmConnector(bool active);
    virtual void SetAllLegConnector(bool active);
    virtual void SetAllOtherConnector(bool active);
    // Raised when this body's sprint ends: the game controller's for the player.
    virtual eng::Event<>* SprintEndEvent();

    void DoRopeMotion() override;
    void DoProjectileMotion() override;
    void DoSprintMotion() override;
    void DoUniformFallMotion() override;
    void FirstTimeLauchRope() override;
    void Death(eng::Vec3 collisionPoint) override;
    void PlaySprint() override;
    void StopAniamtion() override;
    void ShowSnailShell() override;
    void HideSnailShell() override;

private:
    template <class Operation>
    void ForEachJoint(Operation operation);

    eng::Ref<PlayerAnimation> animation_;
};

}  // namespace vs
