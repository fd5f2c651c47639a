/*
 * Shows the daily mission of one slot and carries its collect press to the mission manager. The
 * row keeps no copy of the mission: it looks the slot up through MissionOf whenever it needs it.
 * ShowState picks one of three button looks, which all go through ShowButton. A press reaches
 * Receive through DoublingVideo, and a refused claim runs ShowState again.
 */
#include "game/ui/progression/everyday_mission_item_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/everyday_mission_manager.h"
#include "game/progress/game_save.h"
#include "game/progress/localization.h"
#include "game/ui/progression/everyday_mission_ui.h"

namespace vs {
namespace {

// Null stands for no manager, a slot out of range and an empty slot alike, so callers need a
// single check. The pointer leads into the manager's own missions, so use it at once and do not
// keep it.
const EverydayMissionItem* MissionOf(int slot) {
    const EverydayMissionManager* missions = EverydayMissionManager::existing();
    if (!missions || slot < 0 || slot >= EverydayMissionManager::kSlots || !missions->missions[slot]) return nullptr;
    return &*missions->missions[slot];
}

// An unset sprite leaves the present picture in place instead of blanking the image.
void SetPicture(eng::Image* image, const SpriteRef& picture) {
    if (image && picture) image->sprite = picture;
}

}  // namespace

// The listener captures this, so the subscription is kept in click_ and reset in OnDestroy.
void EverydayMissionItemUI::Awake() {
    if (eng::Button* button = receiveButton.get()) click_ = button->onClick.Listen([this] { ReceiveButtonOnClick(); });
}

void EverydayMissionItemUI::OnDestroy() {
    click_.Reset();
}

void EverydayMissionItemUI::Start() {
    ShowMission();
    ShowState();
}

void EverydayMissionItemUI::ShowMission() {
    const EverydayMissionItem* mission = MissionOf(index);
    if (!mission) {
        // A slot the catalogue could not fill shows an empty row that cannot be collected.
        if (eng::Text* text = missionInfoText.get()) text->SetText("");
        if (eng::Text* text = amountText.get()) text->SetText("");
        return;
    }
    const Localization* localization = Localization::existing();
    const bool english = localization && localization->language == Language::English;
    if (eng::Text* text = missionInfoText.get()) text->SetText(english ? mission->englishName : mission->name);
    if (eng::Text* text = amountText.get()) text->SetText(std::to_string(mission->reward));
    // The type serves as an index into typeIcons. Being unsigned, a negative value would turn
    // huge, so the one comparison below covers both ends; a type without an icon keeps the picture
    // the row has.
    const auto type = static_cast<std::size_t>(mission->type);
    if (type < typeIcons.size()) SetPicture(iconImage.get(), typeIcons[type]);
    // Every reward type other than Diamond shows the coin icon.
    SetPicture(rewardIcon.get(), mission->rewardType == RewardType::Diamond ? diamondIcon : coinIcon);
}

void EverydayMissionItemUI::ShowState() {
    const EverydayMissionManager* missions = EverydayMissionManager::existing();
    const GameSave* save = GameSave::existing();
    // MissionOf comes before isFinish in this chain, so its range check also keeps a bad index
    // away from that array. Without a save the row shows as not finished, since it cannot tell
    // whether the slot was collected.
    const bool finished = missions && MissionOf(index) && missions->isFinish[index];
    if (!finished || !save) {
        SetUncompleted();
    } else if (save->GetEverydayMissionReceive(index)) {
        SetAlreadyReceive();
    } else {
        SetReceive();
    }
}

// Sets the response, colour and label together, so none of them is left over from the previous
// state. The picture changes only if the state has a sprite.
void EverydayMissionItemUI::ShowButton(bool interactable, const SpriteRef& picture, eng::Color labelColor,
                                       const char* label) {
    if (eng::Button* button = receiveButton.get()) {
        button->interactable = interactable;
        SetPicture(button->gameObject().GetComponent<eng::Image>(), picture);
    }
    if (eng::Text* text = receiveButtonText.get()) {
        text->color = labelColor;
        text->SetText(label);
    }
}

void EverydayMissionItemUI::SetReceive() {
    ShowButton(true, receive, receiveColor, ReceiveLabel);
}

void EverydayMissionItemUI::SetAlreadyReceive() {
    ShowButton(false, alreadyReceive, alreadyReceiveColor, AlreadyReceiveLabel);
}

void EverydayMissionItemUI::SetUncompleted() {
    ShowButton(false, uncompleted, uncompletedColor, UncompletedLabel);
}

// The multiple is stored inside the callback, which may come only after a video, right before
// Receive passes it on.
void EverydayMissionItemUI::ReceiveButtonOnClick() {
    video_.PressButton(*this, receiveButton.get(), EverydayMissionUI::isDoubleReward(), [this](int times) {
        multiple = times;
        Receive();
    });
}

// The row is shown as collected before the manager is asked, so the button is already disabled
// during the claim. On a refusal ShowState works the button out afresh and enables it again if the
// mission can still be collected.
void EverydayMissionItemUI::Receive() {
    SetAlreadyReceive();
    EverydayMissionManager* missions = EverydayMissionManager::existing();
    // Refused (a new day began meanwhile): the row shows what the save says.
    if (!missions || !missions->Receive(index, multiple)) ShowState();
}

}  // namespace vs
