/*
 * Declares a camera component whose transform has two drivers: the per-frame Follow and the
 * routines behind the CameraTo calls. Shake and LerpMove only set timers that Follow uses up. The
 * view getters return values cached by SetCameraSize and UpdateViewRect, so they are zero until
 * Start has run.
 */
#pragma once
// Drives the orthographic main camera: follows the swinger with a lead, keeps the ground in view,
// blends in after a start, shakes, moves to the menu and shop poses, tints the sky per theme and
// publishes the visible world rectangle.
#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/flow/frame_order.h"
#include "game/flow/map_type.h"
#include "game/flow/ports.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace vs {

class PlayerControl;

class CameraControl : public eng::Behaviour, public CameraPort {
public:
    static constexpr eng::Color forestColor = eng::Color::FromBytes(167, 236, 255);
    static constexpr eng::Color cavernColor = eng::Color::FromBytes(140, 72, 150);
    static constexpr eng::Color desertColor = eng::Color::FromBytes(182, 255, 255);
    static constexpr float BaseWidth = 1920;
    static constexpr float BaseSize = 0.15f;

    // The orthographic size for a screen of that width in pixels.
    static float SizeForScreenWidth(float width);

    eng::Ref<eng::Camera> effectCamera;
    eng::Ref<PlayerControl> player;
    // Both offsets are subtracted from the player's position: -1.6 puts the camera 1.6 to the
    // right, and -0.1 puts it 0.1 higher.
    float xOffset = -1.6f;
    float yOffset = -0.1f;
    float z = -10;
    eng::Vec3 menuPos{2.85f, 7, -10};
    eng::Vec3 shopPos{1.7f, 7, -10};
    // The gameplay size computed by SetCameraSize. The zoom out of the shop returns to it, so it
    // must not take the shop's size.
    float orthographicSize = 0;
    float shopSize = 1.5f;
    // Seconds of shaking left. Follow counts them down, so they stand still while following is
    // suspended.
    float shake = 0;
    float shakeAmount = 0.1f;
    float lerpTime = 0;
    float lerpAmount = 0.25f;
    eng::Ref<eng::GameObject> bgEffect;
    // The x that the last LateUpdate saw; xDelta_ is measured from it.
    float prevPosX = 0;
    // Shared by moves and zooms, so that only one of them drives the transform at a time.
    eng::RoutineHandle moveCorou;
    eng::RoutineHandle colorCorou;

    eng::Camera* mainCamera() const { return mainCamera_.get(); }
    float viewWidth() const { return viewWidth_; }
    float viewHeigth() const { return viewHeigth_; }
    float xDelta() const { return xDelta_; }
    float viewLeft() const { return viewLeft_; }
    float viewRight() const { return viewRight_; }
    float viewTop() const { return viewTop_; }
    float viewBottom() const { return viewBottom_; }

    void SetCameraSize();
    void CameraToPlayerPos(eng::Vec2 ropePos, std::function<void()> callback) override;
    void CameraToMenuPos(std::function<void()> callback) override;
    void CameraToShopPos(bool isEnlarge);
    void Shake(float seconds) { shake = seconds; }
    void LerpMove() override { lerpTime = 2; }
    void SetEffectCamera(bool isShow) override;
    void SetBackgroundEffect(bool isShow);
    void ChangeColor(MapType mapType);

    int ExecutionOrder() const override { return Order(FrameOrder::CameraControl); }
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    eng::Routine MoveRoutine(eng::Vec3 target, std::function<void()> callback);
    eng::Routine ZoomRoutine(eng::Vec3 target, float targetSize);
    eng::Routine ColorRoutine(eng::Color target);
    void UpdateViewRect();
    void Follow();

    eng::Ref<eng::Camera> mainCamera_;
    // Width and height change only in SetCameraSize; the shop zoom leaves them at the gameplay
    // view.
    float viewWidth_ = 0, viewHeigth_ = 0, xDelta_ = 0;
    float viewLeft_ = 0, viewRight_ = 0, viewTop_ = 0, viewBottom_ = 0;
    eng::Subscription switchMap_;
};

}  // namespace vs
