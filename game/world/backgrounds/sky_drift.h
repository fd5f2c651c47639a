#pragma once
// Drifts its object slowly sideways and wraps it around within a span centred on its parent: soft
// clouds in the sky decoration that rides with the camera (a span wider than the view plus the
// cloud hides the wrap-around).
#include "engine/core/behaviour.h"

namespace vs {

class SkyDrift : public eng::Behaviour {
public:
    // Units per second of real time; negative drifts left.
    float speed = 0.15f;
    float span = 16;

    void Update() override;
};

}  // namespace vs
