#pragma once
// The in-run HUD: the distance, the coins, the combo, the pepper and snail meters with their
// sprint and slow buttons, pause and restart. The controller reaches it through HudPort and it
// follows the save's coins; it does not poll the game.
#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/flow/ports.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class GameObject;
class Template;
class Text;
class Transform;
}  // namespace eng

namespace vs {

class AIControl;
class Combo;
class DistanceBar;
class SnailController;
class SpecialThingController;

class GameUI : public UIBase, public HudPort {
public:
    eng::Ref<eng::Text> distacneText;
    eng::Ref<SpecialThingController> thingController;
    eng::Ref<SnailController> snailController;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::Button> pauseButton;
    eng::Ref<eng::Button> restartButton;
    eng::Ref<DistanceBar> distanceBar;
    eng::Ref<eng::Button> sprintButton;
    eng::Ref<eng::Button> slowButton;
    eng::Ref<Combo> combo;
    std::shared_ptr<eng::Template> warningTemplate;
    eng::Ref<eng::Transform> arrowContainer;
    eng::Ref<eng::GameObject> finding;
    eng::Ref<eng::GameObject> countdown;
    eng::Ref<eng::Text> countdownText;
    // Name tags of a match's opponents: made from the template under the container.
    std::shared_ptr<eng::Template> roleInfoTemplate;
    eng::Ref<eng::Transform> roleInfoContainer;
    eng::Ref<eng::Button> switchCameraButton;
    // Shown while the game stands paused and no pause window covers the HUD.
    eng::Ref<eng::GameObject> pausedMark;

    // The HUD's size in canvas units (the canvas covers the screen).
    eng::Vec2 size() const;

    void SetDistance(float distance) override;
    void SetSpecialThing(int count) override;
    void SetSnail(int count) override;
    void ShowCombo(int combo) override;
    void DestroyWarning() override;
    void ShowSprintButton(bool show) override;
    void ShowFinding(bool show) override;
    eng::Routine Countdown() override;
    void ResetDistanceBar() override;
    void RefreshDistanceBar() override;
    void ShowWarnning(float height, float seconds, std::function<void()> done) override;
    // The name tag of an opponent that joined the match.
    void CreateRoleInfo(const eng::Ref<AIControl>& opponent);
    void DestroyRoleInfo() override;

    // Esc and a lost focus pause the run as the pause button does.
    eng::Selectable* BackButton() override;

    void Awake() override;
    void Start() override;

private:
    void SlowButtonOnClick();
    void SprintButtonOnClick();
    void PauseButtonOnClick();
    void RestartButtonOnClick();
    void SwitchCameraButtonOnClick();
    void CoinListen(int coins);
    // The first snail ever collected: the overlay points at the slow-down button.
    void ShowSnailGuideOnce();
    void ShowPausedInPlace(bool paused);
    static void SetShown(eng::Button* button, bool shown);
    // Holds its widgets only by reference: it runs under the controller, which may outlive the HUD.
    static eng::Routine CountDown(eng::Ref<eng::GameObject> panel, eng::Ref<eng::Text> text);

    eng::Subscription clicks_[5];
    eng::Subscription coinChanged_;
    eng::Subscription paused_;
    eng::Subscription restarted_;
    eng::Subscription started_;
    eng::Subscription opponentJoined_;
    bool pausedInPlace_ = false;
};

}  // namespace vs
