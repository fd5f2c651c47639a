/*
 * Each frame the layer is placed afresh from its rest position and the camera's position, so no
 * error builds up.
 */
#include "game/world/backgrounds/parallax_layer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"

namespace vs {

namespace {
// v folded into [-width / 2, width / 2).
float Wrap(float v, float width) {
    // With width 30, 40 becomes 10 and 15 becomes -15.
    return v - width * std::floor(v / width + 0.5f);
}
}  // namespace

void ParallaxLayer::Awake() {
    restPosition_ = transform().localPosition();
}

void ParallaxLayer::Start() {
    camera_ = scene().Part<CameraControl>();
}

void ParallaxLayer::LateUpdate() {
    const CameraControl* camera = camera_.get();
    if (!camera || repeatWidth <= 0) return;
    const eng::Vec3 c = camera->transform().position();
    // Only x is wrapped; by default a camera height of 17 lifts the layer by (17 - 7) * 0.3 = 3.
    const eng::Vec3 shift{Wrap(c.x * follow.x, repeatWidth), (c.y - referenceHeight) * follow.y, 0};
    transform().SetLocalPosition(restPosition_ + shift);
}

}  // namespace vs
