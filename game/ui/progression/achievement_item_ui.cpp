/*
 * Fills one achievement card from an AchievementItem and carries its collect press to the
 * achievement manager. Init stores the item in data first, because the icon, text, picture and
 * state steps after it read it from there. A press goes through DoublingVideo, which calls back
 * with a multiple; Receive then shows the card as collected, asks the manager, and goes back to
 * ShowState if refused. Template references are checked before use, so a card lacking one part
 * still shows the others.
 */
#include "game/ui/progression/achievement_item_ui.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/progress/achievement_manager.h"
#include "game/progress/game_save.h"
#include "game/progress/localization.h"
#include "game/progress/save_text.h"
#include "game/ui/progression/achievement_display.h"
#include "game/ui/progression/achievement_ui.h"

namespace vs {
namespace {

struct IconPlace {
    eng::Vec3 position;
    float scale;
};

// Where the icon sits in its card, by what the card pays.
IconPlace IconPlaceFor(RewardType type) {
    switch (type) {
        case RewardType::Coin:
        case RewardType::Diamond:
            return {{0, 150, 0}, 40};
        case RewardType::Role:
            return {{0, 70, 0}, 65};
        case RewardType::Rope:
            return {{0, 65, 0}, 65};
    }
    // A value the switch does not name gets the coin placement.
    return {{0, 150, 0}, 40};
}

// An unset text reference is skipped, so callers need no check of their own.
void Show(const eng::Ref<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.get()) t->SetText(std::move(value));
}

// False while there is no Localization, which makes the card fall back to its Chinese texts.
bool English() {
    const Localization* localization = Localization::existing();
    return localization && localization->language == Language::English;
}

}  // namespace

// 3 of 10 gives 0.3; 1 of 100 gives 0.01, raised to 0.1; 0 stays 0. A target of zero or less gives
// 0 instead of a division. Nothing caps the top here: 12 of 10 gives 1.2.
float ShownProgress(float curNumber, float target) {
    const float share = target > 0 ? curNumber / target : 0;
    return share > 0 ? std::max(share, AchievementItemUI::kLeastShownProgress) : 0;
}

// Only the count is floored, so 9.9 of 10 counts as 9 and does not look finished early.
std::string ProgressFigure(float curNumber, float target) {
    return SaveText::FromFloat(std::floor(curNumber)) + " / " + SaveText::FromFloat(target);
}

// The listener captures this, so click_ keeps the subscription for OnDestroy to reset.
void AchievementItemUI::Awake() {
    if (eng::Button* button = receiveButton.get()) click_ = button->onClick.Listen([this] { ReceiveButtonOnClick(); });
}

void AchievementItemUI::OnDestroy() {
    click_.Reset();
}

void AchievementItemUI::Init(const AchievementItem& item) {
    data = item;
    CreateIcon();
    const bool complete = IsComplete(data);
    // The progress bar and the collect button exclude each other: a complete card shows the
    // button, an unfinished one the bar.
    if (eng::GameObject* bar = progress.get()) bar->SetActive(!complete);
    if (eng::Button* button = receiveButton.get()) button->gameObject().SetActive(complete);
    const bool english = English();
    Show(reawrdText, english ? data.englishRewardDes : data.chineseRewardDes);
    Show(describeText, english ? data.englishName : data.chineseName);
    ShowRewardPicture();
    ShowState();
    // The bar of a complete card is hidden, so its figure and slider are left unset.
    if (complete) return;
    Show(progressText, ProgressFigure(data.curNumber, data.achievementTarget));
    if (eng::Slider* slider = progressSlider.get()) {
        slider->SetValueWithoutNotify(ShownProgress(data.curNumber, data.achievementTarget));
    }
}

// data.icon names a template that is instantiated under background. A missing template, parent or
// AchievementDisplay is logged and ends only this step; Init goes on with the rest of the card.
void AchievementItemUI::CreateIcon() {
    eng::Resources* resources = scene().Service<eng::Resources>();
    const auto layout = resources ? resources->Load<eng::Template>(data.icon) : nullptr;
    eng::Transform* place = background.get();
    if (!layout || !place) {
        eng::Log::Warning("成就 " + std::to_string(data.id) + ": 没有图标 \"" + data.icon + "\"");
        return;
    }
    eng::GameObject* made = eng::Instantiate(scene(), *layout, place);
    icon = made ? made->GetComponent<AchievementDisplay>() : nullptr;
    if (!icon) {
        eng::Log::Warning("成就图标 \"" + data.icon + "\" 没有 AchievementDisplay");
        return;
    }
    SetIconSize();
    icon->SetValue(data.curNumber / data.achievementTarget);
}

// Reads data.rewardType, so data must be set first. A role's icon, for example, goes to y 70 at a
// scale of 65 on all three axes.
void AchievementItemUI::SetIconSize() {
    AchievementDisplay* shown = icon.get();
    if (!shown) return;
    const IconPlace place = IconPlaceFor(data.rewardType);
    shown->transform().SetLocalPosition(place.position);
    shown->transform().SetLocalScale({place.scale, place.scale, place.scale});
}

// Only ropes and roles build a path. A rope with reward 3 loads "Sprites/Ropes/Rope3/icon", while
// a role's reward is an ID looked up in the role config for its templateName. For any other type
// the path stays empty, so a card that has a rewardImage logs the warning and hides it.
void AchievementItemUI::ShowRewardPicture() {
    eng::Image* image = rewardImage.get();
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (!image || !resources) return;
    std::string path;
    if (data.rewardType == RewardType::Rope) path = "Sprites/Ropes/Rope" + std::to_string(data.reward) + "/icon";
    if (data.rewardType == RewardType::Role) {
        const GameManager* gm = GameManager::existing();
        const RoleItem* role = gm ? gm->roleConfig.GetItemByID(data.reward) : nullptr;
        if (role) path = "Sprites/Roles/" + role->templateName + "/preview";
    }
    auto picture = path.empty() ? nullptr : resources->Load<eng::Sprite>(path);
    // Without its picture the card still names its reward.
    if (!picture) eng::Log::Warning("成就 " + std::to_string(data.id) + ": 没有奖励的图片 \"" + path + "\"");
    image->sprite = picture;
    image->gameObject().SetActive(picture != nullptr);
}

// A missing save is treated as nothing to claim. On an unfinished card Init has already hidden the
// button, so the collected look given to it here does not show.
void AchievementItemUI::ShowState() {
    const GameSave* save = GameSave::existing();
    if (!save || !IsClaimable(data, *save)) {
        ShowCollected();
        return;
    }
    if (eng::GameObject* shine = glow.get()) shine->SetActive(true);
    Show(receiveButtonText, ReceiveLabel);
    StartRoutine(Bounce());
}

// The scale follows half a sine wave: 1 at the start, 1.06 halfway at 0.175 seconds, and 1 again
// at 0.35.
eng::Routine AchievementItemUI::Bounce() {
    for (float elapsed = 0; elapsed < kBounceSeconds;) {
        co_await eng::NextFrame{};
        // Capping elapsed at the full duration makes the last step land on the end of the wave, so
        // the card finishes at its normal size. Unscaled time keeps it moving while game time is
        // paused.
        elapsed = std::min(kBounceSeconds, elapsed + scene().time().unscaledDeltaTime());
        const float k = 1 + kBounceGrowth * std::sin(std::numbers::pi_v<float> * elapsed / kBounceSeconds);
        transform().SetLocalScale({k, k, 1});
    }
}

// The callback may run at once or only after a video, so the multiple is stored there, just before
// Receive uses it.
void AchievementItemUI::ReceiveButtonOnClick() {
    video_.PressButton(*this, receiveButton.get(), AchievementUI::isDoubleReward(), [this](int times) {
        multiple = times;
        Receive();
    });
}

// The button is disabled before the manager is asked, so it no longer responds while the claim is
// handled.
void AchievementItemUI::Receive() {
    ShowCollected();
    AchievementManager* achievements = AchievementManager::existing();
    // Refused (collected elsewhere meanwhile): the card shows what the save says.
    if (!achievements || !achievements->Receive(data, multiple)) ShowState();
}

void AchievementItemUI::ShowCollected() {
    if (eng::GameObject* shine = glow.get()) shine->SetActive(false);
    if (eng::Button* button = receiveButton.get()) {
        button->interactable = false;
        auto* face = button->gameObject().GetComponent<eng::Image>();
        // Without an alreadyReceive sprite the button keeps its picture and is only disabled and
        // relabelled.
        if (face && alreadyReceive) face->sprite = alreadyReceive;
    }
    Show(receiveButtonText, ReceivedLabel);
}

}  // namespace vs
