/*
 * Three panels are kept in left-to-right order and reused to cover an endless course. Start
 * measures the step between them, the run's start event dresses them, and LateUpdate first drifts
 * the container and then leapfrogs panels until the middle one meets the view. Each leapfrog moves
 * the outer panel and rotates the three references, so they keep naming places, not fixed objects.
 */
#include "game/world/backgrounds/background_movement.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"
#include "game/world/backgrounds/background_changer.h"

namespace vs {

void BackgroundMovement::Start() {
    trans = &transform();
    gameManager_ = GameManager::existing();
    GameManager* gm = gameManager_.get();
    if (!gm) return;
    cameraControl = scene().Part<CameraControl>();
    if (leftBackground && middleBackground) {
        offset = middleBackground->transform().position() - leftBackground->transform().position();
    }
    start_ = gm->onStart.Listen([this] { OnStart(); });
}

void BackgroundMovement::OnStart() {
    const GameManager* gm = gameManager_.get();
    if (!gm || !leftBackground || !middleBackground || !rightBackground) return;
    // All three panels start with the theme at the left panel's position; later each gets its own
    // as it is moved.
    const MapType type = gm->GetMapTypeByPos(leftBackground->transform().position().x);
    for (BackgroundChanger* panel : {leftBackground.get(), middleBackground.get(), rightBackground.get()}) {
        panel->Set(type);
    }
}

void BackgroundMovement::LateUpdate() {
    const GameManager* gm = gameManager_.get();
    const CameraControl* camera = cameraControl.get();
    if (!gm || !gm->isGaming() || !camera || !trans) return;
    // With speed 0.5, a camera step of 2 to the right shifts the container by 1 to the left.
    if (!gm->isAIMode()) trans->Translate(eng::Vec3(trans->right() * (-camera->xDelta() * speed)));
    // A step that does not advance, or one longer than a panel (which could jump over the view
    // both ways), would never settle.
    if (offset.x <= 0 || offset.x > bgWidth + 0.01f || !leftBackground || !middleBackground || !rightBackground) return;
    // With step and width 30, the middle at 0 and the view's left edge at 65, it goes to 30, then
    // 60, and stops as 60 + 30 > 65.
    while (Leapfrog(*camera)) {
    }
}

bool BackgroundMovement::Leapfrog(const CameraControl& camera) {
    const GameManager* gm = gameManager_.get();
    const float m = middleBackground->transform().position().x;
    BackgroundChanger* moved = nullptr;
    if (m >= camera.viewRight()) {
        moved = rightBackground.get();
        // The target is worked out from the opposite outer panel before the references rotate.
        MoveTo(*moved, leftBackground->transform().position() - offset);
        rightBackground = middleBackground;
        middleBackground = leftBackground;
        leftBackground = moved;
    } else if (m + bgWidth <= camera.viewLeft()) {
        moved = leftBackground.get();
        MoveTo(*moved, rightBackground->transform().position() + offset);
        leftBackground = middleBackground;
        middleBackground = rightBackground;
        rightBackground = moved;
    } else {
        return false;
    }
    // The theme depends on the new position, so the panel is dressed only after its move.
    moved->Set(gm->GetMapTypeByPos(moved->transform().position().x));
    return true;
}

void BackgroundMovement::MoveTo(BackgroundChanger& panel, eng::Vec3 position) {
    panel.transform().SetPosition(position);
}

}  // namespace vs
