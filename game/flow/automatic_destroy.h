#pragma once
// Destroys its object once its time has run out (effects that end by themselves).
#include "engine/core/behaviour.h"

namespace vs {

class AutomaticDestroy : public eng::Behaviour {
public:
    float time = 1;
    void Update() override;
};

}  // namespace vs
