/*
 * Moves and sizes the main camera. During play LateUpdate follows the player; moves to the menu,
 * the shop or a rope position run as routines that share one handle, so a new one replaces the
 * old. Sky colour fades have a handle of their own. Awake must find the camera and register the
 * component before Start computes the size and the visible rectangle from it.
 */
#include "game/swing/camera_control.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/swing/player_control.h"

namespace vs {
namespace {
// Indexed by the integer value of the map type, so the order here must match that enum.
constexpr const char* kBackgroundEffects[] = {"Other/ForestBg", "Other/DesertBg", "Other/CavernBg"};
}

float CameraControl::SizeForScreenWidth(float width) {
    if (width <= 0) return BaseSize;
    // The width counts in whole hundreds of pixels: 1920 gives 1 * 19 * 0.15 = 2.85, and 1080
    // gives 1.78 * 10 * 0.15 = about 2.67.
    return BaseWidth / width * std::floor(width / 100) * BaseSize;
}

void CameraControl::Awake() {
    mainCamera_ = gameObject().GetComponent<eng::Camera>();
    scene().Register<CameraControl>(*this);
    // Registered under the port as well, so that code knowing only the interface finds the same
    // camera.
    scene().Register<CameraPort>(*this);
}

void CameraControl::Start() {
    GameManager* gm = GameManager::existing();
    if (gm) player = scene().Part<PlayerControl>();
    SetCameraSize();
    if (gm) switchMap_ = gm->onSwitchMap.Listen([this](MapType type) { ChangeColor(type); });
    prevPosX = transform().position().x;
    UpdateViewRect();
}

void CameraControl::SetCameraSize() {
    eng::Camera* camera = mainCamera_.get();
    if (!camera) return;
    const float size = SizeForScreenWidth(camera->screenSize().x);
    camera->orthographicSize = size;
    if (eng::Camera* effect = effectCamera.get()) effect->orthographicSize = size;
    orthographicSize = size;
    // The orthographic size is half the visible height, hence the doubling; the width follows from
    // the aspect ratio.
    viewHeigth_ = 2 * size;
    viewWidth_ = viewHeigth_ * camera->aspect();
}

void CameraControl::UpdateViewRect() {
    const eng::Vec3 p = transform().position();
    viewLeft_ = p.x - viewWidth_ / 2;
    viewRight_ = p.x + viewWidth_ / 2;
    viewTop_ = p.y + viewHeigth_ / 2;
    viewBottom_ = p.y - viewHeigth_ / 2;
}

void CameraControl::LateUpdate() {
    const float x = transform().position().x;
    // Movement and rectangle are taken before Follow runs, so they describe where the camera stood
    // at the start of this pass.
    xDelta_ = x - prevPosX;
    prevPosX = x;
    UpdateViewRect();
    GameManager* gm = GameManager::existing();
    // In these states Follow leaves the transform alone, and the move and zoom routines can place
    // the camera without being overruled.
    if (!gm || !gm->isGaming() || gm->isPause() || gm->isDead()) return;
    Follow();
    if (gm->isAIMode()) {
        const float cx = transform().position().x;
        // Desert is tested first, so Cavern is chosen only between the two distances. The camera's
        // new x decides, after Follow has moved it.
        gm->SetMapType(cx > GameParameter::enterDesertDistance   ? MapType::Desert
                       : cx > GameParameter::enterCavernDistance ? MapType::Cavern
                                                                 : MapType::Forest);
    }
}

void CameraControl::Follow() {
    const PlayerControl* followed = player.get();
    if (!followed) return;
    const eng::Vec3 at = followed->transform().position();
    const eng::Vec3 current = transform().position();
    const float tx = at.x - xOffset;
    float ty = at.y - yOffset;
    const float gd = followed->groundDistance();
    // Near the ground the view is lifted by what is missing to 2 units: a distance of 0.5 raises
    // it by 1.5. At or below the ground the camera keeps its present height.
    if (gd > 0 && gd < 2) {
        ty += 2 - gd;
    } else if (gd <= 0) {
        ty = current.y;
    }
    const eng::Vec3 target{tx, ty, z};
    eng::Vec3 next = target;
    if (lerpTime > 0) {
        lerpTime -= scene().time().deltaTime();
        // The factor grows as the timer runs down from 2: with lerpAmount 0.25 it is 0.625 at 1.5
        // seconds left and 1 at 1 second left, where the camera has caught up with its target.
        next = eng::Vec3::Lerp(current, target, lerpAmount + (1 - lerpAmount) * (2 - lerpTime));
    }
    if (shake > 0) {
        // Added after the blend, so the jitter is not smoothed away. The timer below runs down
        // even without a random service.
        if (eng::Random* random = scene().Service<eng::Random>()) next += random->insideUnitSphere() * shakeAmount;
        shake -= scene().time().deltaTime();
    }
    transform().SetPosition(next);
}

void CameraControl::CameraToPlayerPos(eng::Vec2 ropePos, std::function<void()> callback) {
    // A move stopped here never reaches its end, so its callback is not called.
    if (moveCorou) StopRoutine(moveCorou);
    moveCorou = StartRoutine(MoveRoutine({ropePos.x + menuPos.x, menuPos.y, z}, std::move(callback)));
}

void CameraControl::CameraToMenuPos(std::function<void()> callback) {
    if (moveCorou) StopRoutine(moveCorou);
    moveCorou = StartRoutine(MoveRoutine(menuPos, std::move(callback)));
}

void CameraControl::CameraToShopPos(bool isEnlarge) {
    if (moveCorou) StopRoutine(moveCorou);
    // Both directions change position and size together; the way back ends at the gameplay size.
    moveCorou = isEnlarge ? StartRoutine(ZoomRoutine(shopPos, shopSize)) : StartRoutine(ZoomRoutine(menuPos, orthographicSize));
}

eng::Routine CameraControl::MoveRoutine(eng::Vec3 target, std::function<void()> callback) {
    for (;;) {
        const eng::Vec3 current = transform().position();
        if (eng::Vec3::Distance(current, target) >= 0.05f) {
            // Covers a quarter of the remaining way per frame, whatever the frame time. From a
            // distance of 1 it takes 11 steps to get below 0.05, and the next pass snaps to the
            // target.
            transform().SetPosition(current + (target - current) * 0.25f);
            co_await eng::NextFrame{};
            continue;
        }
        transform().SetPosition(target);
        // Cleared before the callback, which may start another move; clearing afterwards would
        // lose the new handle.
        moveCorou.Reset();
        if (callback) callback();
        co_return;
    }
}

eng::Routine CameraControl::ZoomRoutine(eng::Vec3 target, float targetSize) {
    if (!mainCamera_) co_return;
    float s = mainCamera_->orthographicSize;
    while (s != targetSize) {
        s += 0.25f * (targetSize - s);
        const eng::Vec3 current = transform().position();
        transform().SetPosition(current + (target - current) * 0.25f);
        if (std::fabs(s - orthographicSize) < 0.01f) s = targetSize;
        eng::Camera* camera = mainCamera_.get();
        if (!camera) co_return;
        camera->orthographicSize = s;
        co_await eng::NextFrame{};
    }
    moveCorou.Reset();
}

void CameraControl::SetEffectCamera(bool isShow) {
    if (eng::Camera* effect = effectCamera.get()) effect->gameObject().SetActive(isShow);
}

void CameraControl::SetBackgroundEffect(bool isShow) {
    // The old effect goes first, so at most one hangs on the camera, and passing false simply
    // removes it.
    scene().Destroy(bgEffect.get());
    bgEffect.Reset();
    if (!isShow) return;
    const GameManager* gm = GameManager::existing();
    const int type = gm ? static_cast<int>(gm->mapType()) : 0;
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (!resources || type < 0 || type > 2) return;
    if (auto effect = resources->Load<eng::Template>(kBackgroundEffects[type])) {
        bgEffect = eng::Instantiate(scene(), *effect, &transform());
    }
}

void CameraControl::ChangeColor(MapType mapType) {
    // Two fades at once would both write the background colour. The new one starts from whatever
    // colour the old one had reached.
    if (colorCorou) StopRoutine(colorCorou);
    const eng::Color target = mapType == MapType::Cavern   ? cavernColor
                              : mapType == MapType::Desert ? desertColor
                              : mapType == MapType::Forest ? forestColor
                                                           : eng::Color::White();
    colorCorou = StartRoutine(ColorRoutine(target));
}

eng::Routine CameraControl::ColorRoutine(eng::Color target) {
    if (!mainCamera_) co_return;
    const eng::Color from = mainCamera_->backgroundColor;
    float f = 0;
    while (f < 1) {
        // The fade lasts about a fifth of a second, for example 12 frames at 60 per second.
        f += 5 * scene().time().deltaTime();
        eng::Camera* camera = mainCamera_.get();
        if (!camera) co_return;
        camera->backgroundColor = eng::Color::Lerp(from, target, f);
        co_await eng::NextFrame{};
    }
    colorCorou.Reset();
}

}  // namespace vs
