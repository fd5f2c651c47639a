/*
 * Shows the state of a run and turns button taps into requests to the game manager. Awake
 * registers the HUD with the scene, so that the controller can push values into it, and Start
 * connects the buttons and the game's events. The widgets are optional: each is looked up when
 * used and skipped if absent. Taps don't change the run here; they pass through the manager, and
 * the in-place pause comes back as an event that sets the mark. Name tags and bullet warnings are
 * built from templates under containers and removed by emptying these.
 */
#include "game/hud/game_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/resources/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ai/ai_match.h"
#include "game/flow/game_manager.h"
#include "game/flow/physx.h"
#include "game/flow/window_names.h"
#include "game/hud/combo.h"
#include "game/hud/distance_bar.h"
#include "game/hud/hud_numbers.h"
#include "game/hud/role_info.h"
#include "game/hud/snail_controller.h"
#include "game/hud/special_thing_controller.h"
#include "game/hud/warning_bar.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"
#include "game/swing/player_physx.h"
#include "game/ui/menu/guide_display_ui.h"

namespace vs {

eng::Vec2 GameUI::size() const {
    const eng::RectTransform* rect = gameObject().GetComponent<eng::RectTransform>();
    return rect ? eng::Vec2{rect->rect().width, rect->rect().height} : eng::Vec2{};
}

void GameUI::Awake() {
    // Registered under both types: the controller finds it as the port, other code as the HUD
    // itself.
    scene().Register<GameUI>(*this);
    scene().Register<HudPort>(*this);
    // Shows the present count at once, since the listener added in Start hears only of later
    // changes.
    if (const GameSave* save = GameManager::save()) CoinListen(save->coin());
    if (AIMatch* match = scene().Part<AIMatch>()) {
        opponentJoined_ = match->onOpponentJoined.Listen(
            eng::Guarded(Life(), [this](const eng::Ref<AIControl>& opponent) { CreateRoleInfo(opponent); }));
    }
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    if (gm->isAIMode()) SetShown(restartButton.get(), false);
    // Only a match has opponents to follow.
    SetShown(switchCameraButton.get(), gm->OpponentCount() > 0);
}

void GameUI::Start() {
    SetDistance(0);
    if (SpecialThingController* meter = thingController.get()) meter->MakeZero();
    const std::pair<eng::Button*, void (GameUI::*)()> handlers[] = {
        {slowButton.get(), &GameUI::SlowButtonOnClick},
        {sprintButton.get(), &GameUI::SprintButtonOnClick},
        {pauseButton.get(), &GameUI::PauseButtonOnClick},
        {restartButton.get(), &GameUI::RestartButtonOnClick},
        {switchCameraButton.get(), &GameUI::SwitchCameraButtonOnClick},
    };
    // Each row uses the subscription slot of its own index, so a sixth button needs a larger
    // clicks_ as well. A missing button leaves its slot empty.
    for (std::size_t i = 0; i < std::size(handlers); ++i) {
        eng::Button* button = handlers[i].first;
        void (GameUI::*handler)() = handlers[i].second;
        if (button) clicks_[i] = button->onClick.Listen(eng::Guarded(Life(), [this, handler] { (this->*handler)(); }));
    }
    if (GameSave* save = GameManager::save()) {
        coinChanged_ = save->onCoinChanged.Listen(eng::Guarded(Life(), [this](int coins) { CoinListen(coins); }));
    }
    if (GameManager* gm = GameManager::existing()) {
        paused_ = gm->onPause.Listen(eng::Guarded(Life(), [this](bool paused) {
            const WindowPort* windows = scene().Part<WindowPort>();
            // The mark is for a pause without a window; where a pause window exists, it stays off
            // even while the game is paused.
            ShowPausedInPlace(paused && !(windows && windows->HasWindow(WindowName::PauseUI)));
        }));
        // A restart and a new run clear the pause without announcing it.
        restarted_ = gm->onRestart.Listen(eng::Guarded(Life(), [this] { ShowPausedInPlace(false); }));
        started_ = gm->onStart.Listen(eng::Guarded(Life(), [this] { ShowPausedInPlace(false); }));
    }
}

void GameUI::ShowPausedInPlace(bool paused) {
    pausedInPlace_ = paused;
    if (eng::GameObject* mark = pausedMark.get()) mark->SetActive(paused);
}


void GameUI::SetDistance(float distance) {
    char buffer[32];
    SetTextIfChanged(distacneText.get(), DistanceText(distance, buffer));
}

void GameUI::CoinListen(int coins) {
    char buffer[32];
    SetTextIfChanged(coinText.get(), NumberText(coins, buffer));
}

void GameUI::SetSpecialThing(int count) {
    SpecialThingController* meter = thingController.get();
    if (!meter) return;
    // The meter is full only while the sprint its third pepper started runs, when the sprint
    // button could do nothing: the button is never offered.
    if (count != 0) {
        // The count only tells filling from emptying: a call with 3 still adds a single step.
        meter->Add();
    } else {
        meter->MakeZero();
    }
}

void GameUI::SetSnail(int count) {
    SnailController* meter = snailController.get();
    if (!meter) return;
    // Only the sign matters: any positive count adds one snail, any negative one takes one away,
    // and 0 empties the meter.
    if (count > 0) {
        meter->Add();
        SetShown(slowButton.get(), true);
        ShowSnailGuideOnce();
    } else if (count < 0) {
        meter->Sub();
        // Read after the subtraction, so that the button goes with the last snail and stays while
        // others are left.
        if (meter->currentNumber() == 0) SetShown(slowButton.get(), false);
    } else {
        meter->MakeZero();
        SetShown(slowButton.get(), false);
    }
}

void GameUI::ShowCombo(int value) {
    if (Combo* counter = combo.get()) counter->ShowCombo(value);
}

void GameUI::ShowSprintButton(bool show) { SetShown(sprintButton.get(), show); }

void GameUI::SetShown(eng::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void GameUI::SlowButtonOnClick() {
    GameManager* gm = GameManager::existing();
    // A dead runner, or one the pursuer has touched, can no longer be slowed; the tap is dropped
    // without a sound or a message.
    if (!gm || gm->isDead() || gm->isTouchPursuer()) return;
    const PlayerPhysx* body = scene().Part<PlayerPhysx>();
    // Only in free flight, and never over a slow-down that is still running.
    if (!body || body->motion != Motion::ProjectileMotion || body->slowForce != 1) return;
    gm->PlayerSlow(true);
}

void GameUI::SprintButtonOnClick() {
    GameManager* gm = GameManager::existing();
    // The same refusals as for the slow button, and also a run that is still waiting to start.
    if (!gm || gm->isDead() || gm->isTouchPursuer() || gm->isWaiting()) return;
    gm->PlayerSprint(true);
}

void GameUI::ShowSnailGuideOnce() {
    GameSave* save = GameSave::existing();
    eng::Button* button = slowButton.get();
    // The button is tested before the flag is set, so a HUD without one doesn't use up the single
    // showing.
    if (!save || save->snailGuide() || !button) return;
    // Set before the overlay is made, so that the next snail finds the guide already done and
    // can't open a second one.
    save->SetSnailGuide(true);
    if (GuideDisplayUI* overlay = GuideDisplayUI::Create(transform())) overlay->ShowSnailGuide(button->rectTransform());
}

eng::Selectable* GameUI::BackButton() { return pauseButton.get(); }

void GameUI::PauseButtonOnClick() {
    GameManager* gm = GameManager::existing();
    if (!gm || gm->isDead()) return;
    PlayButtonSound();
    if (WindowPort* windows = scene().Part<WindowPort>(); windows && windows->HasWindow(WindowName::PauseUI)) {
        // The run is held before the window opens on top of it.
        gm->SetPause(true);
        windows->ShowUI(WindowName::PauseUI);
        return;
    }
    // No pause window yet: the button pauses and resumes in place. A sprint's own hold is not
    // a pause the button may lift.
    gm->SetPause(!pausedInPlace_);
}

void GameUI::RestartButtonOnClick() {
    GameManager* gm = GameManager::existing();
    if (!gm || gm->isDead()) return;
    PlayButtonSound();
    // The run is held while the restart is prepared; the restart clears this pause itself.
    gm->SetPause(true);
    gm->Restart();
}

void GameUI::SwitchCameraButtonOnClick() {
    PlayButtonSound();
    if (GameManager* gm = GameManager::existing()) gm->SwitchCamera();
}

void GameUI::CreateRoleInfo(const eng::Ref<AIControl>& opponent) {
    eng::Transform* container = roleInfoContainer.get();
    eng::GameObject* object =
        roleInfoTemplate && container ? eng::Instantiate(scene(), *roleInfoTemplate, container) : nullptr;
    // If the template or container is missing, or the object made has no RoleInfo, the opponent
    // goes without a tag, but the camera button still appears below.
    if (RoleInfo* tag = object ? object->GetComponent<RoleInfo>() : nullptr) {
        std::vector<const char*> taken;
        for (const eng::Transform* child : container->children()) {
            const RoleInfo* other = child->gameObject().GetComponent<RoleInfo>();
            // The new tag is already a child of the container, so it must be left out, or its own
            // name would count as taken. The names are pointers into the other tags and are meant
            // for this call only.
            if (other && other != tag) taken.push_back(other->name());
        }
        tag->Init(opponent, taken);
    }
    SetShown(switchCameraButton.get(), true);
}

void GameUI::DestroyRoleInfo() {
    if (eng::Transform* container = roleInfoContainer.get()) {
        for (eng::Transform* child : container->children()) scene().Destroy(&child->gameObject());
    }
    // With the tags gone the match has no one left to follow.
    SetShown(switchCameraButton.get(), false);
}

void GameUI::ShowWarnning(float height, float seconds, std::function<void()> done) {
    eng::Transform* container = arrowContainer.get();
    eng::GameObject* object =
        warningTemplate && container ? eng::Instantiate(scene(), *warningTemplate, container) : nullptr;
    WarningBar* warning = object ? object->GetComponent<WarningBar>() : nullptr;
    if (!warning) {
        // The bullet still comes; it only lacks its warning.
        eng::Log::Warning("GameUI: 子弹警告无法显示");
        // The caller's next step hangs on this callback, so it runs at once when no warning bar
        // can do it later. It is moved away only on the path below and is still whole here.
        if (done) done();
        return;
    }
    warning->StartWarning(height, seconds, size().y, std::move(done));
}

void GameUI::DestroyWarning() {
    eng::Transform* container = arrowContainer.get();
    if (!container) return;
    for (eng::Transform* child : container->children()) scene().Destroy(&child->gameObject());
}
void GameUI::ShowFinding(bool show) {
    if (eng::GameObject* prompt = finding.get()) prompt->SetActive(show);
}

// Hands over copies of the two references, so the routine never needs this object once it has
// started.
eng::Routine GameUI::Countdown() { return CountDown(countdown, countdownText); }

// After every wait the widgets are looked up again, because the HUD may have gone in the meantime;
// the count then goes on to its end unseen, and whoever awaits it is not left hanging. The panel
// is blank for 0.5 s, shows 3 at 0.5 s, 2 at 1.0 s and 1 at 1.5 s, and is hidden at 2.0 s.
eng::Routine GameUI::CountDown(eng::Ref<eng::GameObject> panel, eng::Ref<eng::Text> text) {
    constexpr float kStepSeconds = 0.5f;
    co_await eng::Seconds{kStepSeconds};
    for (const char* number : {"3", "2", "1"}) {
        // Switched on inside the loop, so the panel first appears together with its first number
        // and not during the opening wait.
        if (eng::GameObject* shown = panel.get()) shown->SetActive(true);
        if (eng::Text* label = text.get()) label->SetText(number);
        co_await eng::Seconds{kStepSeconds};
    }
    if (eng::GameObject* shown = panel.get()) shown->SetActive(false);
}
void GameUI::ResetDistanceBar() {
    if (DistanceBar* bar = distanceBar.get()) bar->ResetDistanceBar();
}

void GameUI::RefreshDistanceBar() {
    // Also moves the pins at times when the bar's own Update stands still, as in a pause or while
    // waiting.
    if (DistanceBar* bar = distanceBar.get()) bar->RefreshIcon();
}

}  // namespace vs
