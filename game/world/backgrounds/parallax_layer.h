#pragma once
// A layer of a backdrop panel (far hills, distant trees) that follows a share of the camera's
// motion, so it looks further away than the ground its panel carries. Sideways it shifts by less
// than half a repeat of its picture either way: every panel's layer shifts alike, so neighbouring
// panels stay seamless and the wrap-around jumps by exactly one repeat, which does not show.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/flow/frame_order.h"

namespace vs {

class CameraControl;

class ParallaxLayer : public eng::Behaviour {
public:
    // Share of the camera's motion the layer follows, per axis: 0 stays with the ground, 1 stays
    // on screen.
    eng::Vec2 follow{0.85f, 0.3f};
    // Width after which the layer's picture repeats.
    float repeatWidth = 30;
    // The camera height at which the layer sits where its template puts it.
    float referenceHeight = 7;

    int ExecutionOrder() const override { return Order(FrameOrder::ParallaxLayer); }
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    eng::Vec3 restPosition_;
    eng::Ref<CameraControl> camera_;
};

}  // namespace vs
