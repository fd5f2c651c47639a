/*
 * Runs the daily mission window's double switch and its OK button. Start shows the switch as it
 * was last left and subscribes both buttons; OnClose drops the subscriptions and sets closed_,
 * after which OK no longer asks the manager to close.
 */
#include "game/ui/progression/everyday_mission_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/progress/sound_manager.h"
#include "game/ui/progression/doubling_video.h"
#include "game/ui/ui_manager.h"

namespace vs {

// Static, so it outlasts a single window; the mission rows read it at each collect press.
bool EverydayMissionUI::_isDoubleReward = true;

eng::Selectable* EverydayMissionUI::DefaultButton() {
    return okButton.get();
}

eng::Selectable* EverydayMissionUI::BackButton() {
    return okButton.get();
}

void EverydayMissionUI::Start() {
    ShowDoubleSwitch(selected.get(), noSelected.get(), _isDoubleReward);
    if (eng::Button* button = doubleButton.get())
        doubleClick_ = button->onClick.Listen([this] { DoubleButtonOnClick(); });
    if (eng::Button* button = okButton.get()) okClick_ = button->onClick.Listen([this] { OkButtonOnClick(); });
}

void EverydayMissionUI::OnClose() {
    closed_ = true;
    okClick_.Reset();
    doubleClick_.Reset();
}

void EverydayMissionUI::OkButtonOnClick() {
    PlayButtonSound();
    UIManager* manager = UIManager::existing();
    // CloseUI is given no window, so this one must be on top or another could be closed instead.
    if (!closed_ && manager && manager->top() == &gameObject()) manager->CloseUI();
}

void EverydayMissionUI::DoubleButtonOnClick() {
    PlayButtonSound();
    _isDoubleReward = !_isDoubleReward;
    ShowDoubleSwitch(selected.get(), noSelected.get(), _isDoubleReward);
}

}  // namespace vs
