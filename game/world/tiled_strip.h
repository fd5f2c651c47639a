#pragma once
// A horizontal strip of equal tiles (its children) that always covers the camera's view, moving
// at a parallax factor of the camera's x (0 = fixed in the world, 1 = fixed on screen).
#include "engine/core/behaviour.h"
#include "game/flow/frame_order.h"

namespace vs {

class TiledStrip : public eng::Behaviour {
public:
    float tileWidth = 10;
    float parallax = 0;

    int ExecutionOrder() const override { return Order(FrameOrder::Backdrop); }
    void LateUpdate() override;
};

}  // namespace vs
