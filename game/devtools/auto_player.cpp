#include "game/devtools/auto_player.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/flow/world_queries.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"

namespace vs {
namespace {
constexpr float kDeathPause = 2.0f;  // the revive offer appears after 1.5 s
constexpr float kMinTapInterval = 0.12f;
}  // namespace

void AutoPlayer::Tap(eng::Input& input, eng::Vec2 screen) {
    input.PointerMove(screen);
    input.PointerDown(screen);
    pointerDown_ = true;
    sinceLastTap_ = 0;
}

void AutoPlayer::Update() {
    eng::Input* input = scene().Service<eng::Input>();
    GameManager* gm = GameManager::existing();
    if (!input || !gm) return;
    if (pointerDown_) {
        input->PointerUp(input->mousePosition());
        pointerDown_ = false;
        return;
    }
    sinceLastTap_ += scene().time().deltaTime();
    const CameraControl* cameraControl = gm->cameraControl.get();
    const eng::Camera* camera = cameraControl ? cameraControl->mainCamera() : nullptr;
    PlayerPhysx* body = gm->playerPhysx.get();
    const Rope* rope = gm->rope.get();
    if (!camera || !body || !rope) return;
    const eng::Vec2 screen = camera->screenSize();
    if (gm->isDead) {
        AfterDeath(*gm);
        return;
    }
    waitedAfterDeath_ = 0;
    if (gm->isWaiting) {
        if (sinceLastTap_ > 0.5f) Tap(*input, {screen.x * 0.5f, screen.y * 0.5f});
        return;
    }
    if (!gm->isGaming || gm->isPause || gm->isTouchPursuer() || rope->isLaunching || body->isSprinting()) return;
    if (sinceLastTap_ < kMinTapInterval) return;
    if (rope->isConnecting) {
        if (ShouldLetGo(*body, *rope)) Tap(*input, {screen.x * 0.5f, screen.y * 0.5f});
        return;
    }
    eng::Vec2 target;
    if (PickTarget(*body, *camera, target)) Tap(*input, target);
}

bool AutoPlayer::ShouldLetGo(const PlayerPhysx& body, const Rope& rope) const {
    const eng::Vec2 v = body.velocity();
    const eng::Vec2 fromAnchor = body.position() - rope.origin;
    if (fromAnchor.x <= 0 || v.x <= 0) return false;
    // Let go on the forward upswing, about halfway up, or at the top of a weak swing.
    const float fromVertical = std::atan2(fromAnchor.x, -fromAnchor.y) * eng::kRad2Deg;
    return (v.y > 0 && fromVertical >= 45) || (v.y <= 0.01f && fromVertical > 20);
}

bool AutoPlayer::PickTarget(const PlayerPhysx& body, const eng::Camera& camera, eng::Vec2& screen) const {
    const eng::Vec2 at = body.position();
    const eng::Vec2 v = body.velocity();
    const eng::Rect view = camera.WorldRect();
    const int linkable = LinkableMask();
    // The nearest hookable piece at least a rope's length ahead, inside the view.
    const eng::Collider2D* best = nullptr;
    float bestX = std::numeric_limits<float>::infinity();
    for (const eng::Collider2D* collider : scene().Tracked<eng::Collider2D>()) {
        if (!collider->isActiveAndEnabled() || (linkable & (1 << collider->gameObject().layer())) == 0) continue;
        const eng::Bounds2D b = collider->bounds();
        const float centre = b.center().x;
        if (centre < at.x + 2.5f || centre > view.xMax() || centre >= bestX || b.y > view.yMax()) continue;
        bestX = centre;
        best = collider;
    }
    if (!best) return false;
    const eng::Bounds2D b = best->bounds();
    // The head flies slower than the body falls: shoot early in the flight, a little above the
    // body, so the rope catches before the fall is steep and swings long.
    if (v.y > 0.12f) return false;
    const float aimY = std::clamp(at.y + 2.0f, b.y + 1.0f, std::min(b.yMax(), view.yMax()) - 0.3f);
    const eng::Vec3 point = camera.WorldToScreenPoint({b.center().x, aimY, 0});
    const eng::Vec2 size = camera.screenSize();
    if (point.x < 0 || point.x > size.x || point.y < 0 || point.y > size.y) return false;
    screen = point.xy();
    return true;
}

void AutoPlayer::AfterDeath(GameManager& gm) {
    waitedAfterDeath_ += scene().time().deltaTime();
    if (waitedAfterDeath_ < kDeathPause) return;
    waitedAfterDeath_ = 0;
    // What the revive and game-over windows do when their buttons are pressed.
    if (gm.reviveTime == 0) {
        gm.Revive();
    } else {
        gm.Restart();
    }
}

}  // namespace vs
