/*
 * Leads the player through a first swing in four steps. One routine, Guide, sets the order: it
 * waits for the right moment, shows a panel and pauses the run; the panel's button hides it,
 * resumes the run, does the move being taught and sets a flag that lets the routine go on. For the
 * third step a ray finds something to hook, and a closing circle in the mask points at it. Closing
 * the window stops the routines, so a lesson cut short can't pause the run later.
 */
#include "game/hud/guide/guide_ui.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/ui/menu/screen_rects.h"
#include "game/flow/world_queries.h"
#include "game/hud/guide/guide_rules.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_control.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "game/ui/ui_manager.h"

namespace vs {

namespace {

void SetShown(const eng::Ref<eng::GameObject>& panel, bool shown) {
    if (eng::GameObject* p = panel.get()) p->SetActive(shown);
}

bool IsShown(const eng::Ref<eng::GameObject>& panel) {
    const eng::GameObject* p = panel.get();
    return p && p->activeInHierarchy();
}

void Pause(bool pause) {
    if (GameManager* gm = GameManager::existing()) gm->SetPause(pause);
}

}  // namespace

void GuideUI::Awake() {
    // Taken once here, as both the circle's centre and its radius are later written to this
    // material. Without a mask it stays null and the lesson runs without a circle.
    if (eng::Image* image = mask.get()) maskMaterial = &image->material();
}

void GuideUI::Start() {
    const std::pair<eng::Button*, void (GuideUI::*)()> wiring[] = {
        {stepOneButton.get(), &GuideUI::StepOneButtonOnClick},
        {stepTwoButton.get(), &GuideUI::StepTwoButtonOnClick},
        {stepThreeButton.get(), &GuideUI::StepThreeButtonOnClick},
        {stepFourButton.get(), &GuideUI::StepFourButtonOnClick},
    };
    // The position in the table is also the slot in clicks_, which OnClose empties.
    for (std::size_t i = 0; i < std::size(wiring); ++i) {
        eng::Button* button = wiring[i].first;
        if (!button) continue;
        const auto handler = wiring[i].second;
        clicks_[i] = button->onClick.Listen([this, handler] { (this->*handler)(); });
    }
    // A fall before the last step ends the lesson; the next run starts it again.
    if (GameManager* gm = GameManager::existing()) {
        died_ = gm->onPlayerDeath.Listen(eng::Guarded(Life(), [this] {
            // CloseUI takes no window, so the test makes sure that the one on top is this lesson.
            if (UIManager* windows = UIManager::existing(); windows && windows->top() == &gameObject()) windows->CloseUI();
        }));
    }
    StartRoutine(Guide());
}

void GuideUI::OnClose() {
    // The subscriptions go before the routines stop, so that neither a tap nor a death reaches a
    // lesson that is over.
    for (eng::Subscription& click : clicks_) click.Reset();
    died_.Reset();
    StopAllRoutines();
}

eng::Routine GuideUI::Guide() {
    // Step one's panel is not switched on here, so it must already be shown when the lesson opens.
    Pause(true);
    // The flags stay set once a button is tapped, so no tap is lost however late the routine
    // looks.
    co_await eng::Until{[this] { return stepOneOver; }};
    co_await WaitSpeedAndPos();
    co_await eng::Until{[this] { return stepTwoOver; }};
    co_await FindTarget();
    co_await eng::Until{[this] { return stepThreeOver; }};
    // Leaves the hooked player a moment of real swinging before the closing panel stops the run
    // again.
    co_await eng::Seconds{1.5f};
    Pause(true);
    SetShown(stepFour, true);
}

eng::Routine GuideUI::WaitSpeedAndPos() {
    for (;;) {
        const PlayerPhysx* body = scene().Part<PlayerPhysx>();
        const Rope* rope = scene().Part<Rope>();
        // Body and rope are looked up anew each frame; while either is absent the loop just keeps
        // waiting.
        if (body && rope && ReadyToLetGo(body->position(), rope->origin, body->velocity(), body->isRightHalfCircle)) break;
        co_await eng::NextFrame{};
    }
    SetShown(stepTwo, true);
    // Paused in the very frame the test passed, so the swing stands at the moment worth letting
    // go.
    Pause(true);
}

eng::Routine GuideUI::FindTarget() {
    for (;;) {
        const PlayerPhysx* body = scene().Part<PlayerPhysx>();
        if (body && LooksForTarget(body->position(), body->velocity())) {
            // The ray starts one unit ahead and one above and runs one unit to the right: for a
            // player at (10, 8) it goes from (11, 9) to (12, 9).
            const eng::Vec2 from = body->position() + eng::Vec2{1, 1};
            if (const WorldHit hit = CastRay(scene(), from, {1, 0}, 1, LinkableMask())) {
                // Aim where the ray hit, always ahead of the falling player: a piece's origin
                // (a tree top's) may lie behind the player, where the rope's head cannot catch up.
                launchTarget = &hit.collider->transform();
                // Kept for two uses: the mask's centre now, and the rope's aim when the third
                // button is tapped.
                launchPos = {hit.point.x, hit.point.y, 0};
                break;
            }
        }
        co_await eng::NextFrame{};
    }
    SetTargetPos(launchPos);
    SetShown(stepThree, true);
    Pause(true);
}

void GuideUI::SetTargetPos(eng::Vec3 worldPos) {
    const CameraControl* cameraControl = scene().Part<CameraControl>();
    const eng::Camera* camera = cameraControl ? cameraControl->mainCamera() : nullptr;
    // Without a camera neither mask nor button is placed, but the third step still goes on.
    if (!camera) return;
    const eng::Vec2 screen = camera->WorldToScreenPoint(worldPos).xy();
    const eng::Vec2 size = camera->screenSize();
    // The centre is measured from the middle of the screen: the point (800, 500) on a screen of
    // 1280 by 720 becomes (160, 140).
    if (maskMaterial) maskMaterial->SetVector("_Center", {screen.x - size.x / 2, screen.y - size.y / 2, 0, 0});
    PlaceOverTarget(screen);
    if (eng::Image* image = mask.get()) image->gameObject().SetActive(true);
    // Started and not awaited, so the panel and the pause follow at once while the circle closes
    // by itself.
    StartRoutine(ShowMaskRound());
}

void GuideUI::PlaceOverTarget(eng::Vec2 screen) {
    eng::Button* button = stepThreeButton.get();
    if (!button) return;
    auto& placed = button->rectTransform();
    const eng::Transform* parent = placed.transform().parent();
    const auto* area = parent ? parent->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (!area) return;
    // Anchored to the parent's middle, the button's position counts from there, which is why the
    // parent's centre is taken off the local point below.
    placed.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    placed.SetAnchoredPosition(area->ScreenToLocal(screen) - Centre(area->rect()));
}

eng::Routine GuideUI::ShowMaskRound() {
    float radius = kMaskStartRadius;
    for (;;) {
        // Written before the test, so the circle rests at the first radius at or below the end
        // value, which may be slightly smaller than it.
        if (maskMaterial) maskMaterial->SetFloat("_Radius", radius);
        if (radius <= kMaskEndRadius) co_return;
        co_await eng::NextFrame{};
        radius -= kMaskClosingSpeed * scene().time().deltaTime();
    }
}

float GuideUI::maskRadius() const { return maskMaterial ? maskMaterial->GetFloat("_Radius", kMaskStartRadius) : 0; }

void GuideUI::StepOneButtonOnClick() {
    PlayButtonSound();
    Pause(false);
    SetShown(stepOne, false);
    stepOneOver = true;
}

void GuideUI::StepTwoButtonOnClick() {
    PlayButtonSound();
    SetShown(stepTwo, false);
    Pause(false);
    // The button lets go of the rope itself, so the lesson does not depend on a second touch.
    if (Rope* rope = scene().Part<Rope>()) rope->BreakAndProjectile();
    // Set after the rope is broken, so the search for a target starts with the player in flight.
    stepTwoOver = true;
}

void GuideUI::StepThreeButtonOnClick() {
    PlayButtonSound();
    SetShown(stepThree, false);
    if (eng::Image* image = mask.get()) image->gameObject().SetActive(false);
    Pause(false);
    // The guided shot starts level: the rope's head flies slower than a long fall, which would
    // carry the player away from a tree this close before the head gets there.
    if (PlayerPhysx* body = scene().Part<PlayerPhysx>()) {
        // A falling velocity of (0.3, -0.4) becomes (0.3, 0); one that still rises is left as it
        // is.
        body->SetVelocity({body->velocity().x, std::max(0.0f, body->velocity().y)});
        body->DoProjectileMotion();
    }
    // Aims at the point the ray found, wherever on the button the tap landed.
    if (PlayerControl* control = scene().Part<PlayerControl>()) control->Launch(launchPos.xy(), launchTarget.get());
    stepThreeOver = true;
}

void GuideUI::StepFourButtonOnClick() {
    PlayButtonSound();
    // Only this last tap marks the guide as finished, so closing the lesson at an earlier step
    // leaves the save as it was.
    if (GameSave* save = GameSave::existing()) save->SetFinishGuide(true);
    if (UIManager* windows = UIManager::existing()) windows->CloseUI();
    Pause(false);
}

// The first panel that is really visible decides, in step order. Tap tests, tap point and default
// button all rely on this one answer, so they can't disagree about the current step.
eng::Button* GuideUI::WaitingButton() const {
    const std::pair<const eng::Ref<eng::GameObject>*, const eng::Ref<eng::Button>*> steps[] = {
        {&stepOne, &stepOneButton}, {&stepTwo, &stepTwoButton}, {&stepThree, &stepThreeButton}, {&stepFour, &stepFourButton}};
    for (const auto& step : steps) {
        if (IsShown(*step.first)) return step.second->get();
    }
    return nullptr;
}

bool GuideUI::waitingForTap() const {
    const eng::Button* button = WaitingButton();
    return button && button->IsInteractable();
}

eng::Vec2 GuideUI::tapPoint() const {
    const eng::Button* button = WaitingButton();
    // With no step waiting this is (0, 0), which is also a real screen point, so ask waitingForTap
    // first.
    return button ? Centre(button->rectTransform().ScreenBounds()) : eng::Vec2{};
}

eng::Selectable* GuideUI::DefaultButton() { return WaitingButton(); }

}  // namespace vs
