#pragma once
// UI elements that follow points of the world (name tags above characters).
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_behaviour.h"

namespace eng {

class Camera;

// Puts the element's pivot where the camera shows the world point, shifted by screenOffset pixels.
void PlaceAtWorldPoint(RectTransform& element, const Camera& camera, Vec3 world, Vec2 screenOffset = {});

// Keeps its element over a world object every frame, after the cameras have moved.
class WorldFollower : public UIBehaviour {
public:
    Ref<Transform> target;
    Vec3 worldOffset;
    Vec2 screenOffset;
    // The main camera when not set.
    Ref<Camera> camera;

    // After the game's LateUpdate moves the cameras.
    int ExecutionOrder() const override { return 10000; }
    void LateUpdate() override;
};

}  // namespace eng
