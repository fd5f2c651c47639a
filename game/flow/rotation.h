#pragma once
// Spins its object about z at a constant rate.
#include "engine/core/behaviour.h"

namespace vs {

class Rotation : public eng::Behaviour {
public:
    float speed = 90;  // degrees per second
    void Update() override;
};

}  // namespace vs
