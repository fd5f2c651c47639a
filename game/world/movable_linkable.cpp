/*
 * Shared state and helpers for hookable elements that move by themselves. Start lets the concrete
 * type load its tuning and takes the camera from the game manager; OnLink and OnBreak then track
 * whether the element is held and where the hold began.
 */
#include "game/world/movable_linkable.h"

#include "engine/core/transform.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"

namespace vs {

void MovableLinkable::Start() {
    GetValueByType();
    if (GameManager* gm = GameManager::existing()) cameraControl = gm->cameraControl;
}

void MovableLinkable::OnLink(eng::Vec3) {
    isLinking = true;
    startingX = transform().position().x;
}

void MovableLinkable::OnBreak() {
    isLinking = false;
    if (GameManager* gm = GameManager::existing()) gm->lastLinking = this;
}

bool MovableLinkable::WorldRuns() {
    const GameManager* gm = GameManager::existing();
    return gm && gm->isGaming && !gm->isPause && !gm->isWaiting;
}

float MovableLinkable::viewLeft() const {
    const CameraControl* camera = cameraControl.get();
    // Without a camera both view edges read 0.
    return camera ? camera->viewLeft() : 0;
}

float MovableLinkable::viewRight() const {
    const CameraControl* camera = cameraControl.get();
    return camera ? camera->viewRight() : 0;
}

void MovableLinkable::MoveForward(float amount) {
    // Splits the amount along the element's rotation: at 90 degrees an amount of 2 becomes about
    // (0, 2).
    const float r = transform().rotation() * eng::kDeg2Rad;
    transform().Translate({std::cos(r) * amount, std::sin(r) * amount, 0});
}

}  // namespace vs
