#pragma once
// Until the main menu is part of the game scene, a run starts here and waits for the first tap.
#include "engine/core/behaviour.h"

namespace vs {

class QuickStart : public eng::Behaviour {
public:
    // After the controller's own first frame, which hangs the player on its rope.
    int ExecutionOrder() const override { return 1000; }
    void Start() override;
};

}  // namespace vs
