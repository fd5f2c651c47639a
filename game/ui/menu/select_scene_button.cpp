/*
 * Fills one map card from the catalogue and the save, and handles its taps. Init chooses between
 * the open and the locked look, and isUnlock_ then decides what a tap does. An open card sets the
 * map and starts a run; a locked one is bought with two taps on its price button, after which
 * onUnlocked lets the menu check its match button again.
 */
#include "game/ui/menu/select_scene_button.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/progress/game_save.h"
#include "game/progress/localization.h"
#include "game/progress/sound_manager.h"
#include "game/swing/camera_control.h"
#include "game/ui/menu/map_unlock.h"
#include "game/ui/menu/menu_start.h"

namespace vs {

namespace {

// Rounds up, so 12.1 reads "13" while an exact 12 stays "12".
std::string WholeMetres(float metres) { return std::to_string(static_cast<long long>(std::ceil(metres))); }

void SetText(const eng::Ref<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.get()) t->SetText(std::move(value));
}

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void SelectSceneButton::Awake() {
    if (eng::Button* b = button.get()) clicked_ = b->onClick.Listen([this] { ButtonOnClick(); });
    if (eng::Button* b = unlockButton.get()) unlockClicked_ = b->onClick.Listen([this] { UnlockOnClick(); });
}

void SelectSceneButton::OnDestroy() {
    clicked_.Reset();
    unlockClicked_.Reset();
}

void SelectSceneButton::Init(MapType mapType) {
    const GameManager* gm = GameManager::existing();
    const MapItem* item = gm ? gm->mapConfig.GetItemByType(mapType) : nullptr;
    data = item ? std::optional(*item) : std::nullopt;
    const GameSave* save = GameSave::existing();
    if (!data || !save) {
        // Without its catalogue entry the card cannot start anything: it stays shut.
        ShowUnlocked(false);
        if (eng::Button* b = button.get()) b->interactable = false;
        return;
    }
    const Localization* localization = Localization::existing();
    const bool english = localization && localization->language == Language::English;
    SetText(titleText, english ? data->englishName : data->chineseName);
    SetText(describeText, english ? data->englishDescribe : data->chineseDescribe);
    SetText(distanceText, WholeMetres(save->GetMapBestDistance(static_cast<int>(mapType))) + "M");
    const MapProgress progress = ReadMapProgress(*data, *save);
    SetText(coinText, std::to_string(data->unlockCoin));
    SetText(progressText, WholeMetres(progress.prerequisiteBest) + " / " + WholeMetres(data->unlockDistance));
    if (eng::Slider* slider = progressSlider.get()) slider->SetValueWithoutNotify(progress.fraction);
    ShowUnlocked(progress.unlocked);
}

void SelectSceneButton::ShowUnlocked(bool unlocked) {
    isUnlock_ = unlocked;
    SetShown(unlockState, unlocked);
    SetShown(lockState, !unlocked);
    // A question left open is dropped whenever the card's state is set, so a bought card doesn't
    // keep asking.
    ShowConfirming(false);
}

// The confirm object's own active flag is the only record of the waiting question. Without a
// confirmState this is always false, and a purchase never gets past the first tap.
bool SelectSceneButton::isConfirming() const {
    const eng::GameObject* confirm = confirmState.get();
    return confirm && confirm->activeSelf();
}

void SelectSceneButton::ShowConfirming(bool confirming) { SetShown(confirmState, confirming); }

void SelectSceneButton::ButtonOnClick() {
    if (!isUnlock_) {
        LockedOnClick();
        return;
    }
    GameManager* gm = GameManager::existing();
    if (!gm || !data) return;
    PlayButtonSound();
    onClick.Raise();
    if (CameraControl* camera = scene().Part<CameraControl>()) camera->SetBackgroundEffect(false);
    // The map is chosen before the run starts, and StartRunFromMenu comes last because it closes
    // the menu this card sits in.
    gm->SetMapType(data->type);
    StartRunFromMenu();
}

void SelectSceneButton::LockedOnClick() {
    // A tap on the card beside the price button takes back a question asked.
    ShowConfirming(false);
}

// The first tap only shows the question, the second one buys. Coins are checked at both taps, so
// money spent in between stops the purchase.
void SelectSceneButton::UnlockOnClick() {
    GameSave* save = GameSave::existing();
    if (isUnlock_ || !data || !save || save->coin() < data->unlockCoin) return;
    PlayButtonSound();
    if (!isConfirming()) {
        ShowConfirming(true);
        return;
    }
    if (!BuyMap(*data, *save)) return;
    // The card must be marked open before the event: the menu's listener reads isUnlock() on every
    // card to decide on the match button.
    ShowUnlocked(true);
    onUnlocked.Raise();
}

}  // namespace vs
