#pragma once
// The endless backdrop: three panels side by side that leapfrog each other so the middle one
// always overlaps the view, each dressed in the theme at its position. Outside match mode the
// container also drifts against the camera by `speed` (a parallax factor).
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/flow/frame_order.h"

namespace eng {
class Transform;
}

namespace vs {

class BackgroundChanger;
class CameraControl;
class GameManager;

class BackgroundMovement : public eng::Behaviour {
public:
    float speed = 0;
    eng::Ref<BackgroundChanger> leftBackground;
    eng::Ref<BackgroundChanger> middleBackground;
    eng::Ref<BackgroundChanger> rightBackground;
    float bgWidth = 30;
    // Middle panel position minus left panel position: one panel step.
    eng::Vec3 offset;
    eng::Transform* trans = nullptr;
    eng::Ref<CameraControl> cameraControl;

    int ExecutionOrder() const override { return Order(FrameOrder::Backdrop); }
    void Start() override;
    void LateUpdate() override;

private:
    void OnStart();
    // One leapfrog if the view has left the middle panel; false when it overlaps it.
    bool Leapfrog(const CameraControl& camera);
    static void MoveTo(BackgroundChanger& panel, eng::Vec3 position);

    eng::Ref<GameManager> gameManager_;
    eng::Subscription start_;
};

}  // namespace vs
