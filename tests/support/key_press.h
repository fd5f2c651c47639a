#pragma once
// Presses a key in the frame, before the window stack reads the keyboard: set `key`, then step.
#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace vs::testing {

class KeyPress : public eng::Behaviour {
public:
    int key = 0;
    int ExecutionOrder() const override { return -5000; }
    void Update() override {
        if (key == 0) return;
        scene().Service<eng::Input>()->KeyDown(key);
        scene().Service<eng::Input>()->KeyUp(key);
        key = 0;
    }
};

}  // namespace vs::testing
