/*
 * Gathers session totals in two ways: payouts and purchases are counted by event handlers, while
 * the save's values and the top window are polled in LateUpdate. Purchases are subscribed to once,
 * in Awake, because that event needs no instance. The managers' events are picked up by
 * FollowProgression.
 */
#include "game/devtools/session_tally.h"

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "game/flow/window_names.h"
#include "game/progress/achievement_manager.h"
#include "game/progress/everyday_mission_manager.h"
#include "game/ui/shop/shop_purchase.h"
#include "game/progress/game_save.h"
#include "game/ui/ui_manager.h"

namespace vs {

void SessionTally::Awake() {
    purchased_ = ShopPurchase::onPurchase.Listen(eng::Guarded(Life(), [this] { ++purchases_; }));
}

void SessionTally::LateUpdate() {
    if (const GameSave* save = GameSave::existing()) {
        tutorialDone_ = save->finishGuide();
        coins_ = save->coin();
        diamonds_ = save->diamond();
    }
    // Comes before the early return below, so managers are followed even while no window is open.
    FollowProgression();
    const UIManager* windows = UIManager::existing();
    eng::GameObject* top = windows ? windows->top() : nullptr;
    if (!top) return;
    Count(*top, WindowName::MainMenuUI, lastMenu_, menuVisits_);
    Count(*top, WindowName::GameOverUI, lastResult_, results_);
}

void SessionTally::FollowProgression() {
    // Comparing with the manager already followed keeps this from subscribing anew every frame.
    if (AchievementManager* achievements = AchievementManager::existing();
        achievements && achievements != achievements_.get()) {
        achievements_ = achievements;
        achievementReceived_ =
            achievements->onAchievementReceive.Listen(eng::Guarded(Life(), [this] { ++achievementsCollected_; }));
    }
    if (EverydayMissionManager* missions = EverydayMissionManager::existing(); missions && missions != missions_.get()) {
        missions_ = missions;
        missionReceived_ = missions->onMissionReceive.Listen(eng::Guarded(Life(), [this] { ++missionsCollected_; }));
        chestOpened_ = missions->onChestOpened.Listen(eng::Guarded(Life(), [this](int) { ++chestsOpened_; }));
    }
}

void SessionTally::Count(eng::GameObject& top, std::string_view name, eng::Ref<eng::GameObject>& last, int& count) {
    // Objects are compared, not just names: menu A, another window, then A again counts one visit,
    // while a new menu object B makes it two.
    if (top.name() != name || last.get() == &top) return;
    last = &top;
    ++count;
}

}  // namespace vs
