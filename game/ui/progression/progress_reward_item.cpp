/*
 * Shows one chest of the daily bar and handles the press that opens it. The bar calls SetItem with
 * the chest's state, and a press passes the stored index and reward to the mission manager, which
 * decides whether the chest opens.
 */
#include "game/ui/progression/progress_reward_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/everyday_mission_manager.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"

namespace vs {

void ProgressRewardItem::Awake() {
    if (eng::Button* button = rewardButton.get()) click_ = button->onClick.Listen([this] { RewardButtonOnClick(); });
    if (eng::Text* text = amountText.get()) text->SetText(std::to_string(rewardAmount));
}

void ProgressRewardItem::OnDestroy() {
    click_.Reset();
}

void ProgressRewardItem::SetItem(bool interactable, int chest) {
    // Stored first, because the save is asked about this index below and a later press sends it to
    // the manager.
    index = chest;
    if (eng::GameObject* glow = outline.get()) glow->SetActive(interactable);
    if (eng::Button* button = rewardButton.get()) button->interactable = interactable;
    const GameSave* save = GameSave::existing();
    if (save && save->GetProgressReward(index)) ShowOpen();
}

void ProgressRewardItem::ShowOpen() {
    eng::Image* image = rewardImage.get();
    if (image && openSprite) image->sprite = openSprite;
}

void ProgressRewardItem::RewardButtonOnClick() {
    PlayButtonSound();
    EverydayMissionManager* missions = EverydayMissionManager::existing();
    // A refused opening returns here, leaving the glow and the button as they were.
    if (!missions || !missions->OpenChest(index, static_cast<RewardType>(rewardType), rewardAmount)) return;
    // Takes away the glow and reads the save again, so the open picture follows the save's record
    // rather than the press.
    SetItem(false, index);
}

}  // namespace vs
