#pragma once
// A vertical leapfrog of three backdrop layers (sea waves) that keeps the view filled while the
// camera climbs or falls; lower layers draw in front of higher ones.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/flow/frame_order.h"

namespace eng {
class Renderer2D;
class Transform;
}  // namespace eng

namespace vs {

class CameraControl;

class SeaWaveMovement : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> topBackground;
    eng::Ref<eng::Transform> middleBackground;
    eng::Ref<eng::Transform> bottomBackground;
    float bgHeight = 3;
    eng::Ref<CameraControl> cameraControl;
    // Top layer position minus middle layer position: one layer step.
    eng::Vec3 offset;

    int ExecutionOrder() const override { return Order(FrameOrder::Backdrop); }
    void Start() override;
    void LateUpdate() override;

private:
    void SortLayers();
    void SetSortingOrder(eng::Transform& layer, int order);

    std::vector<eng::Renderer2D*> renderers_;  // reused between moves
};

}  // namespace vs
