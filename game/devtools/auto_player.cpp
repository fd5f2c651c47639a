#include "game/devtools/auto_player.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/devtools/shot_planner.h"
#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/flow/world_queries.h"
#include "game/hud/game_ui.h"
#include "game/hud/guide/guide_ui.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_control.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "game/ui/menu/guide_display_ui.h"
#include "game/ui/menu/main_menu_ui.h"
#include "game/ui/menu/screen_rects.h"
#include "game/ui/menu/select_scene_button.h"
#include "game/ui/progression/achievement_ui.h"
#include "game/ui/progression/everyday_mission_ui.h"
#include "game/ui/shop/purchase_ui.h"
#include "game/ui/shop/shop_ui.h"
#include "game/ui/ui_base.h"
#include "game/ui/ui_manager.h"

namespace vs {
namespace {
constexpr float kMinTapInterval = 0.12f;
// A window is read before it is answered: its pop-in is over and a player would have seen it.
constexpr float kReadWindow = 1.0f;
constexpr float kReadPanel = 1.0f;
// Below this height over the ground the bot takes any shot that catches.
constexpr float kLowFlight = 3.0f;
// Letting go: the climb of the throw in degrees, and the speed per step below which a swing is spent.
constexpr float kThrowAngle = 42;
constexpr float kWeakSwing = 0.06f;
constexpr ShotRules kLastResort{40, 0.8f, 0.3f, 0, 0};
}  // namespace

void AutoPlayer::Tap(eng::Input& input, eng::Vec2 screen) {
    input.PointerMove(screen);
    input.PointerDown(screen);
    pointerDown_ = true;
    sinceLastTap_ = 0;
}

void AutoPlayer::TapWindow(eng::Input& input, eng::Vec2 screen) {
    // The windows see a touch begin at the start of a frame: the tap goes in between frames.
    input.QueueTap(screen);
    sinceLastTap_ = 0;
}

bool AutoPlayer::TapButton(eng::Input& input, const eng::Selectable* button) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    TapWindow(input, Centre(button->rectTransform().ScreenBounds()));
    return true;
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
    const float dt = scene().time().unscaledDeltaTime();
    sinceLastTap_ += dt;
    if (const zt::VideoCard* ad = zt::VideoCard::Showing()) {
        // An ad covers everything: watched to the end, then closed.
        const auto close = ad->CloseButtonScreenPoint();
        if (ad->completed() && close && sinceLastTap_ > kReadPanel) TapWindow(*input, *close);
        return;
    }
    const UIManager* windows = UIManager::existing();
    eng::GameObject* top = windows ? windows->top() : nullptr;
    if (top != top_.get()) {
        top_ = top;
        topSeconds_ = 0;
    } else {
        topSeconds_ += dt;
    }
    if (top && HandleWindow(*input, *top)) return;
    PlayRun(*input, *gm);
}

const GuideDisplayUI* AutoPlayer::OverlayOver(const eng::GameObject& window) const {
    for (const GuideDisplayUI* overlay : scene().Tracked<GuideDisplayUI>()) {
        if (overlay->isActiveAndEnabled() && overlay->transform().IsChildOf(window.transform())) return overlay;
    }
    return nullptr;
}

bool AutoPlayer::HandleWindow(eng::Input& input, eng::GameObject& top) {
    if (top.GetComponent<GameUI>()) {
        // The pointer overlay over the HUD holds the run until a tap.
        const GuideDisplayUI* overlay = OverlayOver(top);
        const eng::RectTransform* taught = overlay ? overlay->target.get() : nullptr;
        if (!taught) return false;
        if (sinceLastTap_ > kReadPanel) TapWindow(input, Centre(taught->ScreenBounds()));
        return true;
    }
    if (GuideUI* guide = top.GetComponent<GuideUI>()) {
        // Each panel is read before its button is pressed.
        panelSeconds_ = guide->waitingForTap() ? panelSeconds_ + scene().time().unscaledDeltaTime() : 0;
        if (panelSeconds_ > kReadPanel && sinceLastTap_ > kReadPanel) TapWindow(input, guide->tapPoint());
        return true;
    }
    if (topSeconds_ < kReadWindow || sinceLastTap_ < kReadWindow) return true;
    if (const MainMenuUI* menu = top.GetComponent<MainMenuUI>()) {
        ChooseFromMenu(input, *menu);
    } else if (EverydayMissionUI* missions = top.GetComponent<EverydayMissionUI>()) {
        WorkMissionWindow(input, *missions);
    } else if (AchievementUI* achievements = top.GetComponent<AchievementUI>()) {
        WorkAchievementWindow(input, *achievements);
    } else if (ShopUI* shop = top.GetComponent<ShopUI>()) {
        WorkShop(input, *shop);
    } else if (PurchaseUI* purchase = top.GetComponent<PurchaseUI>()) {
        WorkPurchase(input, *purchase);
    } else {
        ReplyToWindow(input, top);
    }
    return true;
}

void AutoPlayer::ChooseFromMenu(eng::Input& input, const MainMenuUI& menu) {
    // The first visit's guide points at a map and takes every other tap.
    if (!OverlayOver(menu.gameObject()) && (OpenProgressionWindow(input, menu) || OpenShop(input, menu))) return;
    const bool matchNow = menuRuns_ % 2 == 1;
    ++menuRuns_;
    if (matchNow && TapButton(input, menu.aiModeButton.get())) return;
    const SelectSceneButton* cards[] = {menu.forestButton.get(), menu.desertButton.get(), menu.cavernButton.get()};
    for (int tried = 0; tried < 3; ++tried) {
        const SelectSceneButton* card = cards[nextMap_];
        nextMap_ = (nextMap_ + 1) % 3;
        if (card && card->isUnlock() && TapButton(input, card->button.get())) return;
    }
}

void AutoPlayer::ReplyToWindow(eng::Input& input, eng::GameObject& top) {
    UIBase* window = top.GetComponent<UIBase>();
    if (!window) return;
    // Each offer and each result is answered one way, chosen when it first shows.
    const bool revive = top.name() == WindowName::ReviveUI, result = top.name() == WindowName::GameOverUI;
    if ((revive || result) && answered_.get() != &top) {
        answered_ = &top;
        otherWay_ = (revive ? revivesOffered_++ : resultsShown_++) % 2 == 1;
    }
    if (revive) {
        // The other way is to wait for the offer to run out.
        if (otherWay_) TapButton(input, window->DefaultButton());
        return;
    }
    if (result) {
        TapButton(input, otherWay_ ? window->BackButton() : window->DefaultButton());
        return;
    }
    // Anything else (a pause, a notice): go on or go back.
    if (!TapButton(input, window->DefaultButton())) TapButton(input, window->BackButton());
}

void AutoPlayer::PlayRun(eng::Input& input, GameManager& gm) {
    const CameraControl* cameraControl = scene().Part<CameraControl>();
    const eng::Camera* camera = cameraControl ? cameraControl->mainCamera() : nullptr;
    PlayerPhysx* body = scene().Part<PlayerPhysx>();
    const Rope* rope = scene().Part<Rope>();
    if (!camera || !body || !rope || gm.isDead()) return;
    const eng::Vec2 screen = camera->screenSize();
    if (gm.isWaiting()) {
        if (sinceLastTap_ > 0.5f) Tap(input, {screen.x * 0.5f, screen.y * 0.5f});
        return;
    }
    if (!gm.isGaming() || gm.isPause() || gm.isTouchPursuer() || rope->isLaunching || body->isSprinting()) return;
    if (sinceLastTap_ < kMinTapInterval) return;
    if (rope->isConnecting) {
        if (ShouldLetGo(*body, *rope)) Tap(input, {screen.x * 0.5f, screen.y * 0.5f});
        return;
    }
    const PlayerControl* control = scene().Part<PlayerControl>();
    const float toGround = control ? control->groundDistance() : -1;
    const float groundY = toGround >= 0 ? body->position().y - toGround : 0;
    eng::Vec2 target;
    if (PickTarget(*body, *rope, *camera, groundY, target)) Tap(input, target);
}

bool AutoPlayer::ShouldLetGo(const PlayerPhysx& body, const Rope& rope) const {
    const eng::Vec2 v = body.velocity();
    const eng::Vec2 fromAnchor = body.position() - rope.origin;
    // Only on the forward upswing ahead of the anchor: anything earlier throws the body down.
    if (fromAnchor.x <= 0 || v.x <= 0 || v.y <= 0) return false;
    // The throw leaves at the angle the body climbs; a weak swing goes at the top it reaches.
    const float climb = std::atan2(v.y, v.x) * eng::kRad2Deg;
    return climb >= kThrowAngle || v.Length() < kWeakSwing;
}

bool AutoPlayer::PickTarget(const PlayerPhysx& body, const Rope& rope, const eng::Camera& camera, float groundY,
                            eng::Vec2& screen) {
    if (body.motion != Motion::ProjectileMotion) return false;
    const float height = body.position().y - groundY;
    // Rising, the same anchor is reached later from higher up: wait for the top of the arc.
    if (body.velocity().y > 0.05f && height > kLowFlight) return false;
    // Near the ground any shot that still catches beats none.
    ShotChoice choice(Flight::Of(body), rope.HeadStep(), groundY, height > kLowFlight ? ShotRules{} : kLastResort);
    eng::Physics2D* physics = scene().Service<eng::Physics2D>();
    if (!physics) return false;
    // The hookable pieces in view ahead of the body.
    const eng::Rect view = camera.WorldRect();
    const int linkable = LinkableMask();
    physics->OverlapAreaAll({body.position().x, view.y}, {view.xMax(), view.yMax()}, inView_, linkable);
    for (const eng::Collider2D* collider : inView_) {
        const eng::Bounds2D b = collider->bounds();
        const float top = std::min(b.yMax(), view.yMax()) - 0.2f;
        const eng::Vec2 aims[] = {{b.x + b.width * 0.8f, top}, {b.center().x, top}, {b.center().x, b.center().y}};
        for (const eng::Vec2& aim : aims) {
            if (choice.CouldBeat(aim) && ColliderAt(scene(), aim, linkable)) choice.Offer(aim);
        }
    }
    const std::optional<ShotPlan>& best = choice.best();
    if (!best) return false;
    const eng::Vec3 point = camera.WorldToScreenPoint({best->aim, 0});
    const eng::Vec2 size = camera.screenSize();
    if (point.x < 0 || point.x > size.x || point.y < 0 || point.y > size.y) return false;
    screen = point.xy();
    return true;
}

}  // namespace vs
