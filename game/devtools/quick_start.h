#pragma once
// Until the main menu is part of the game scene, a run starts here and waits for the first tap.
#include "engine/core/behaviour.h"
#include "game/flow/frame_order.h"

namespace vs {

class QuickStart : public eng::Behaviour {
public:
    int ExecutionOrder() const override { return Order(FrameOrder::QuickStart); }
    void Start() override;
};

}  // namespace vs
