#pragma once
// Tests and benchmarks start here: straight into a run on the first map that waits for the first
// tap, with the main menu closed and the tutorial and the pointer overlays counted as seen.
#include "engine/core/behaviour.h"

namespace vs {

class QuickStart : public eng::Behaviour {
public:
    void Awake() override;
    // Once, at the end of the first frame: the controller has opened the main menu by then.
    void LateUpdate() override;

private:
    bool started_ = false;
};

}  // namespace vs
