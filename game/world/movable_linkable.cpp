/*
 * Holds the link state that moving elements share and supplies their view edges and forward step.
 * OnLink and OnBreak switch isLinking and linkingRope together.
 */
#include "game/world/movable_linkable.h"

#include "engine/core/transform.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"
#include "game/swing/rope.h"

namespace vs {

void MovableLinkable::Start() {
    // The type is read once here, so it has to be set before Start to affect the speed.
    GetValueByType();
    cameraControl = scene().Part<CameraControl>();
}

void MovableLinkable::OnLink(eng::Vec3, Rope& rope) {
    isLinking = true;
    startingX = transform().position().x;
    linkingRope = &rope;
}

void MovableLinkable::OnBreak(Rope& rope) {
    isLinking = false;
    linkingRope.Reset();
    RecordLastLinking(rope, *this);
}

bool MovableLinkable::WorldRuns() {
    const GameManager* gm = GameManager::existing();
    return gm && gm->isGaming() && !gm->isPause() && !gm->isWaiting();
}

float MovableLinkable::viewLeft() const {
    const CameraControl* camera = cameraControl.get();
    // Without a camera both edges are 0.
    return camera ? camera->viewLeft() : 0;
}

float MovableLinkable::viewRight() const {
    const CameraControl* camera = cameraControl.get();
    return camera ? camera->viewRight() : 0;
}

void MovableLinkable::MoveForward(float amount) {
    const float r = transform().rotation() * eng::kDeg2Rad;
    // At rotation 0 the whole amount goes into x, at 90 degrees into y.
    transform().Translate({std::cos(r) * amount, std::sin(r) * amount, 0});
}

}  // namespace vs
