#pragma once
// The pause window: the two volumes, live while the sliders move, and the way back to the run or
// to the main menu. The volumes reach the save only as the window is left by one of its buttons.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class Slider;
}  // namespace eng

namespace vs {

class PauseUI : public UIBase {
public:
    eng::Ref<eng::Slider> musicSlider;
    eng::Ref<eng::Slider> soundSlider;
    eng::Ref<eng::Button> continueButton;
    eng::Ref<eng::Button> returnMainMenuButton;

    eng::Selectable* DefaultButton() override;
    eng::Selectable* BackButton() override;

    void Start() override;
    void OnClose() override;

    void ContinueButtonOnClick();
    void ReturnMainMenuButtonOnClick();
    void MusicSliderOnValueChanged(float value);
    void SoundSliderOnValueChanged(float value);
    void OnPlayerDeath();

private:
    static void SaveVolumes();

    eng::Subscription continueClick_, menuClick_, musicChanged_, soundChanged_, playerDeath_;
};

}  // namespace vs
