#pragma once
// The guided first run. It freezes the game at the three moments that teach the swing (let go
// high on the swing, shoot at the next tree, done), each time with a panel whose button does the
// move for the player, and marks the tutorial finished at the end. While it runs the player's own
// taps do nothing, so the run is fully scripted.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Material;
class RectTransform;
class Transform;
}  // namespace eng

namespace vs {

class GuideUI : public UIBase {
public:
    eng::Ref<eng::GameObject> stepOne;
    eng::Ref<eng::Button> stepOneButton;
    eng::Ref<eng::GameObject> stepTwo;
    eng::Ref<eng::Button> stepTwoButton;
    eng::Ref<eng::GameObject> stepThree;
    eng::Ref<eng::Button> stepThreeButton;
    // Full-screen dimming whose material ("Spotlight") leaves a round hole.
    eng::Ref<eng::Image> mask;
    eng::Ref<eng::GameObject> stepFour;
    eng::Ref<eng::Button> stepFourButton;
    bool stepOneOver = false;
    bool stepTwoOver = false;
    bool stepThreeOver = false;
    eng::Vec3 launchPos;
    eng::Ref<eng::Transform> launchTarget;
    eng::Material* maskMaterial = nullptr;

    static constexpr float kMaskStartRadius = 150;
    static constexpr float kMaskEndRadius = 50;
    static constexpr float kMaskClosingSpeed = 500;  // pixels per second

    // A panel is up and its button waits to be pressed.
    bool waitingForTap() const;
    // Where that button is on the screen (in the third step, the spotlight's centre).
    eng::Vec2 tapPoint() const;
    // The spotlight's radius now, in screen pixels.
    float maskRadius() const;

    eng::Selectable* DefaultButton() override;

    void StepOneButtonOnClick();
    void StepTwoButtonOnClick();
    void StepThreeButtonOnClick();
    void StepFourButtonOnClick();
    void SetTargetPos(eng::Vec3 worldPos);

    void Awake() override;
    void Start() override;
    void OnClose() override;

private:
    eng::Routine Guide();
    eng::Routine WaitSpeedAndPos();
    eng::Routine FindTarget();
    eng::Routine ShowMaskRound();
    // The button of the panel on screen, if one is.
    eng::Button* WaitingButton() const;
    void PlaceOverTarget(eng::Vec2 screen);

    eng::Subscription clicks_[4];
    eng::Subscription died_;
};

}  // namespace vs
