#pragma once
// Base of the decorative pieces the rope cannot use (stones, stumps): shaped before their first
// frame and shaped anew whenever the game controller redraws the map.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace vs {

class RandomShape : public eng::Behaviour {
public:
    virtual void CreateShape() = 0;

    void Start() override;

private:
    eng::Subscription redraw_;
};

}  // namespace vs
