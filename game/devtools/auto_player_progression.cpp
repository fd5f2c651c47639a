// The bot in the achievement and daily mission windows: opened from the menu when a badge says
// there is something to collect, and now and then anyway; it ticks or unticks the double switch,
// visit by visit, so both ways of collecting are played; it collects what it can, one tap at a
// time (a video, when one plays, is watched through like any other ad), and closes the window.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/devtools/auto_player.h"
#include "game/ui/menu/main_menu_ui.h"
#include "game/ui/menu/screen_rects.h"
#include "game/ui/progression/achievement_item_ui.h"
#include "game/ui/progression/achievement_ui.h"
#include "game/ui/progression/everyday_mission_item_ui.h"
#include "game/ui/progression/everyday_mission_ui.h"
#include "game/ui/progression/progress_reward.h"
#include "game/ui/progression/progress_reward_item.h"

namespace vs {
namespace {

// Menu visits between looks at a window that shows nothing to collect.
constexpr int kLookEvery = 5;

bool BadgeShows(const eng::Ref<eng::GameObject>& badge) { return badge && badge->activeInHierarchy(); }

}  // namespace

bool AutoPlayer::OpenProgressionWindow(eng::Input& input, const MainMenuUI& menu) {
    eng::GameObject& visit = menu.gameObject();
    const bool look = menuRuns_ % kLookEvery == kLookEvery - 1;
    if (missionsOpenedFrom_.get() != &visit && (BadgeShows(menu.missionPrompt) || look)) {
        missionsOpenedFrom_ = &visit;
        if (TapButton(input, menu.everydayMissionButton.get())) return true;
    }
    if (achievementsOpenedFrom_.get() != &visit && (BadgeShows(menu.achievementPrompt) || look)) {
        achievementsOpenedFrom_ = &visit;
        if (TapButton(input, menu.achievementButton.get())) return true;
    }
    return false;
}

bool AutoPlayer::WantsDoubleReward(eng::GameObject& window) {
    if (answered_.get() != &window) {
        answered_ = &window;
        otherWay_ = progressionVisits_++ % 2 == 1;
    }
    return !otherWay_;
}

void AutoPlayer::WorkMissionWindow(eng::Input& input, EverydayMissionUI& window) {
    if (EverydayMissionUI::isDoubleReward() != WantsDoubleReward(window.gameObject()) &&
        TapButton(input, window.doubleButton.get())) {
        return;
    }
    for (const eng::Ref<EverydayMissionItemUI>& row : window.missionItems) {
        if (row && TapButton(input, row->receiveButton.get())) return;
    }
    if (const ProgressReward* chests = window.progress.get()) {
        for (const eng::Ref<ProgressRewardItem>& chest : chests->progressRewardItems) {
            if (chest && TapButton(input, chest->rewardButton.get())) return;
        }
    }
    TapButton(input, window.okButton.get());
}

void AutoPlayer::WorkAchievementWindow(eng::Input& input, AchievementUI& window) {
    if (AchievementUI::isDoubleReward() != WantsDoubleReward(window.gameObject()) &&
        TapButton(input, window.doubleButton.get())) {
        return;
    }
    // The claimable cards lead the strip; only those in the view can be pressed.
    const eng::ScrollRect* strip = window.scrollRect.get();
    const eng::RectTransform* content = strip ? strip->content.get() : nullptr;
    if (content) {
        const eng::RectTransform& view = strip->viewRect();
        for (const eng::Transform* child : content->transform().children()) {
            const auto* card = child->gameObject().GetComponent<AchievementItemUI>();
            const eng::Button* collect = card ? card->receiveButton.get() : nullptr;
            if (!collect || !view.ContainsScreenPoint(Centre(collect->rectTransform().ScreenBounds()))) continue;
            if (TapButton(input, collect)) return;
        }
    }
    TapButton(input, window.closeButton.get());
}

}  // namespace vs
