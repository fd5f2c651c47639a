/*
 * Builds a scrolling strip of achievement cards inside a panel that rotates into place. Start
 * takes the config, wires the buttons, then measures and sorts the list before starting the
 * routine that makes the cards, which relies on that order. The swing, the card building and the
 * arrow scrolling are separate routines that fetch their objects again after each frame's wait, as
 * these may be gone by then. closed_ stops the card building and further close presses, and
 * isScrolling lets one arrow scroll run at a time.
 */
#include "game/ui/progression/achievement_ui.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/progress/achievement_manager.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"
#include "game/ui/progression/achievement_item_ui.h"
#include "game/ui/progression/doubling_video.h"
#include "game/ui/ui_manager.h"

namespace vs {

namespace {

// The panel starts turned away by this much about its bottom-right corner.
constexpr float kSwingStart = -90;

// GetAchievementReward is read as true while the reward is still waiting, hence the negation.
// Without a save nothing counts as collected.
bool Collected(const AchievementItem& item, const GameSave* save) {
    return IsComplete(item) && save && !save->GetAchievementReward(item.id);
}

}  // namespace

// Static, so the choice outlasts a single window; the cards read it at each collect press.
bool AchievementUI::_isDoubleReward = true;

eng::Selectable* AchievementUI::BackButton() {
    return closeButton.get();
}

void AchievementUI::Start() {
    if (const AchievementManager* achievements = AchievementManager::existing()) config = achievements->config;
    WireButtons();
    MeasureAndSort();
    StartSwingIn();
    StartRoutine(CreateAchievementItem());
    ShowDoubleSwitch(selected.get(), noSelected.get(), _isDoubleReward);
}

// Setting closed_ also ends CreateAchievementItem before its next card.
void AchievementUI::OnClose() {
    closed_ = true;
    for (eng::Subscription& click : clicks_) click.Reset();
}

// clicks_ has exactly one place for each of these four rows, so adding a row means enlarging that
// array. An unset button leaves its place empty.
void AchievementUI::WireButtons() {
    const std::pair<eng::Button*, void (AchievementUI::*)()> handlers[] = {
        {closeButton.get(), &AchievementUI::CloseButtonOnClick},
        {leftButton.get(), &AchievementUI::LeftButtonOnClick},
        {rightButton.get(), &AchievementUI::RightButtonOnClick},
        {doubleButton.get(), &AchievementUI::DoubleButtonOnClick},
    };
    for (std::size_t i = 0; i < std::size(handlers); ++i) {
        // Copied to a local so the lambda holds the member pointer itself; the table no longer
        // exists when a press arrives.
        void (AchievementUI::*handler)() = handlers[i].second;
        if (eng::Button* button = handlers[i].first)
            clicks_[i] = button->onClick.Listen([this, handler] { (this->*handler)(); });
    }
}

// The progress must be written into the items before they are sorted by it. Without a manager or a
// save the list keeps the order of the config.
void AchievementUI::MeasureAndSort() {
    const AchievementManager* achievements = AchievementManager::existing();
    const GameSave* save = GameSave::existing();
    if (!achievements || !save) return;
    for (AchievementItem& item : config.achievements) achievements->SetProgress(item);
    std::sort(config.achievements.begin(), config.achievements.end(), AchievementSoreByProgress{*save});
}

// With both anchors on the bottom-right corner the size delta is the panel's whole size, so it is
// taken from the window's rect. The pivot sits on the same corner, which makes the rotation turn
// the panel about it.
void AchievementUI::StartSwingIn() {
    eng::RectTransform* panel = background.get();
    const auto* window = gameObject().GetComponent<eng::RectTransform>();
    if (!panel || !window) return;
    panel->SetAnchors({1, 0}, {1, 0});
    panel->SetPivot({1, 0});
    panel->SetAnchoredPosition({});
    const eng::Rect screen = window->rect();
    panel->SetSizeDelta({screen.width, screen.height});
    panel->transform().SetLocalRotation(kSwingStart);
    StartRoutine(SwingIn());
}

// Turns from -90 up to 0 and stops exactly there because of the min; at a speed of 180 that takes
// half a second.
eng::Routine AchievementUI::SwingIn() {
    float angle = kSwingStart;
    while (angle < 0) {
        co_await eng::NextFrame{};
        eng::RectTransform* panel = background.get();
        if (!panel) co_return;
        // A template without a speed stands the panel up at once rather than never.
        angle = speed > 0 ? std::min(0.0f, angle + speed * scene().time().unscaledDeltaTime()) : 0;
        panel->transform().SetLocalRotation(angle);
    }
}

TemplateRef AchievementUI::CardTemplate(RewardType type) const {
    switch (type) {
        case RewardType::Coin:
            return coinCardTemplate;
        case RewardType::Diamond:
            return diamondCardTemplate ? diamondCardTemplate : coinCardTemplate;
        case RewardType::Role:
            return roleCardTemplate;
        case RewardType::Rope:
            return ropeCardTemplate;
    }
    // A type the switch does not name is shown on the coin card.
    return coinCardTemplate;
}

// Begins at the first achievement not yet collected and wraps round, so collected ones sorted
// ahead of it come last. With five entries and the first uncollected at index 2, the order is 2,
// 3, 4, 0, 1.
eng::Routine AchievementUI::CreateAchievementItem() {
    if (!scrollRect || !scrollRect->content) {
        eng::Log::Error("成就窗口没有滚动区域, 不显示卡片");
        co_return;
    }
    const GameSave* save = GameSave::existing();
    const auto& list = config.achievements;
    const auto first =
        std::find_if(list.begin(), list.end(), [save](const AchievementItem& item) { return !Collected(item, save); });
    // Starts at 0 when everything is collected. An empty list also gives 0, and the loop below
    // then never reaches its modulo by the list size.
    const std::size_t start = first == list.end() ? 0 : static_cast<std::size_t>(first - list.begin());
    for (std::size_t i = 0; i < list.size() && !closed_; ++i) {
        const AchievementItem& entry = list[(start + i) % list.size()];
        const TemplateRef card = CardTemplate(entry.rewardType);
        eng::RectTransform* content = scrollRect ? scrollRect->content.get() : nullptr;
        if (!content) co_return;
        if (card) {
            eng::GameObject* made = eng::Instantiate(scene(), *card, &content->transform());
            if (auto* item = made ? made->GetComponent<AchievementItemUI>() : nullptr) item->Init(entry);
        } else {
            eng::Log::Warning("成就 " + std::to_string(entry.id) + ": 没有这种奖励的卡片模板, 不显示");
        }
        // One entry a frame spreads the cost of instantiating, and gives a close the chance to
        // stop the rest.
        co_await eng::NextFrame{};
    }
}

void AchievementUI::CloseButtonOnClick() {
    PlayButtonSound();
    UIManager* manager = UIManager::existing();
    // CloseUI is not told which window to close, so it is called only while this one is on top.
    if (!closed_ && manager && manager->top() == &gameObject()) manager->CloseUI();
}

void AchievementUI::LeftButtonOnClick() {
    PlayButtonSound();
    Scroll(true);
}

void AchievementUI::RightButtonOnClick() {
    PlayButtonSound();
    Scroll(false);
}

// Dragging is turned off and leftover movement stopped so that neither fights the routine over the
// position; ScrollTo turns dragging back on. The target is clamped: from 0.95 a right press with a
// step of 0.1 goes to 1, not 1.05.
void AchievementUI::Scroll(bool isLeft) {
    eng::ScrollRect* view = scrollRect.get();
    if (isScrolling || !view) return;
    isScrolling = true;
    view->horizontal = false;
    view->StopMovement();
    const float from = view->horizontalNormalizedPosition();
    StartRoutine(ScrollTo(std::clamp(from + (isLeft ? -scrollDis : scrollDis), 0.0f, 1.0f)));
}

// The min and max make the last step land on the target itself, which is what lets the exact
// comparison end the loop. At the default speed of 0.5 a step of 0.1 takes 0.2 seconds.
eng::Routine AchievementUI::ScrollTo(float target) {
    float position = scrollRect ? scrollRect->horizontalNormalizedPosition() : target;
    while (position != target) {
        co_await eng::NextFrame{};
        eng::ScrollRect* view = scrollRect.get();
        if (!view) co_return;
        // Without a positive speed the step is 1, the whole normalised range, so the target is
        // reached in one frame.
        const float step = scrollSpeed > 0 ? scrollSpeed * scene().time().unscaledDeltaTime() : 1;
        position = position < target ? std::min(target, position + step) : std::max(target, position - step);
        view->SetHorizontalNormalizedPosition(position);
    }
    // A press towards an end already reached skips the loop and comes straight here, so the arrows
    // and dragging are released in that case too.
    isScrolling = false;
    if (eng::ScrollRect* view = scrollRect.get()) view->horizontal = true;
}

void AchievementUI::DoubleButtonOnClick() {
    PlayButtonSound();
    _isDoubleReward = !_isDoubleReward;
    ShowDoubleSwitch(selected.get(), noSelected.get(), _isDoubleReward);
}

}  // namespace vs
