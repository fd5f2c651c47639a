#pragma once
// Turns a limb and the limb below it so that the far end of the lower one reaches a target: the
// sprint's legs plant their feet where the sprint clip moves the targets. The middle joint bends
// forwards (towards +x) for a goal below the limb.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/flow/frame_order.h"

namespace vs {

class TwoBoneIK : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> upper;
    eng::Ref<eng::Transform> lower;
    // The far end of the lower limb (a point below it).
    eng::Ref<eng::Transform> tip;
    eng::Ref<eng::Transform> target;

    // After the animator has moved the target, with the other limbs.
    int ExecutionOrder() const override { return Order(FrameOrder::PlayerBody); }
    void LateUpdate() override;
};

}  // namespace vs
