/*
 * Ties the pause window's sliders and buttons to the game while it is open. Slider moves go
 * straight to the sound manager, which holds the volumes in use, and the two button handlers copy
 * them from there into the save. Start takes the subscriptions and OnClose drops them. Besides the
 * continue button, the player's death closes the window if it is on top.
 */
#include "game/ui/end_of_run/pause_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/flow/game_manager.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"
#include "game/ui/ui_manager.h"

namespace vs {

eng::Selectable* PauseUI::DefaultButton() { return continueButton.get(); }

// Going back resumes the run, the same as the default choice, and does not lead to the menu.
eng::Selectable* PauseUI::BackButton() { return continueButton.get(); }

void PauseUI::Start() {
    // The sliders take their values without notifying and before the listeners are added, so
    // opening the window does not set the volumes again.
    if (const SoundManager* sound = SoundManager::existing()) {
        if (eng::Slider* slider = musicSlider.get()) slider->SetValueWithoutNotify(sound->bgmVolume());
        if (eng::Slider* slider = soundSlider.get()) slider->SetValueWithoutNotify(sound->soundVolume());
    }
    if (eng::Slider* slider = musicSlider.get()) {
        musicChanged_ = slider->onValueChanged.Listen([this](float value) { MusicSliderOnValueChanged(value); });
    }
    if (eng::Slider* slider = soundSlider.get()) {
        soundChanged_ = slider->onValueChanged.Listen([this](float value) { SoundSliderOnValueChanged(value); });
    }
    if (eng::Button* button = continueButton.get()) {
        continueClick_ = button->onClick.Listen([this] { ContinueButtonOnClick(); });
    }
    if (eng::Button* button = returnMainMenuButton.get()) {
        menuClick_ = button->onClick.Listen([this] { ReturnMainMenuButtonOnClick(); });
    }
    if (GameManager* gm = GameManager::existing()) {
        // The event belongs to the game manager rather than to a part of this window, so the
        // callback is also tied to the window's own life.
        playerDeath_ = gm->onPlayerDeath.Listen(eng::Guarded(Life(), [this] { OnPlayerDeath(); }));
    }
}

void PauseUI::OnClose() {
    continueClick_.Reset();
    menuClick_.Reset();
    musicChanged_.Reset();
    soundChanged_.Reset();
    playerDeath_.Reset();
}

void PauseUI::MusicSliderOnValueChanged(float value) {
    if (SoundManager* sound = SoundManager::existing()) sound->SetBgmVolume(value);
}

void PauseUI::SoundSliderOnValueChanged(float value) {
    if (SoundManager* sound = SoundManager::existing()) sound->SetSoundVolume(value);
}

void PauseUI::ContinueButtonOnClick() {
    PlayButtonSound();
    if (GameManager* gm = GameManager::existing()) gm->SetPause(false);
    if (UIManager* manager = UIManager::existing()) manager->CloseUI();
    SaveVolumes();
}

void PauseUI::ReturnMainMenuButtonOnClick() {
    PlayButtonSound();
    if (GameManager* gm = GameManager::existing()) gm->ReturnToMainMenu();
    SaveVolumes();
}

void PauseUI::OnPlayerDeath() {
    UIManager* manager = UIManager::existing();
    // Only the top window may close itself; under another one it goes with the stack.
    if (manager && manager->top() == &gameObject()) manager->CloseUI();
}

// Static, and reads the sound manager instead of the sliders, so both handlers can call it last,
// after the window has been told to go.
void PauseUI::SaveVolumes() {
    const SoundManager* sound = SoundManager::existing();
    GameSave* save = GameSave::existing();
    // With either one gone nothing is written, and the save keeps the volumes it had.
    if (!sound || !save) return;
    save->SetBgmVolume(sound->bgmVolume());
    save->SetSoundVolume(sound->soundVolume());
}

}  // namespace vs
