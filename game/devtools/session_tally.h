#pragma once
// What the run report says about the session beyond the runs: how often the main menu and the
// result window came up, what the progression windows paid out and the shop sold, and the save's
// tutorial flag, coins and diamonds as they were last seen (the save may be gone by the time the
// report is written).
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace eng {
class GameObject;
}

namespace vs {

class AchievementManager;
class EverydayMissionManager;

class SessionTally : public eng::Behaviour {
public:
    int menuVisits() const { return menuVisits_; }
    int results() const { return results_; }
    bool tutorialDone() const { return tutorialDone_; }
    int coins() const { return coins_; }
    int diamonds() const { return diamonds_; }
    int achievementsCollected() const { return achievementsCollected_; }
    int missionsCollected() const { return missionsCollected_; }
    int chestsOpened() const { return chestsOpened_; }
    int purchases() const { return purchases_; }

    void Awake() override;

    void LateUpdate() override;

private:
    // Counts a window once, when it first comes to the top (not again when uncovered).
    void Count(eng::GameObject& top, std::string_view name, eng::Ref<eng::GameObject>& last, int& count);
    // The managers come with the game scene, after the tally: it follows each one as it appears.
    void FollowProgression();

    eng::Ref<eng::GameObject> lastMenu_;
    eng::Ref<eng::GameObject> lastResult_;
    int menuVisits_ = 0;
    int results_ = 0;
    bool tutorialDone_ = false;
    int coins_ = 0;
    int diamonds_ = 0;
    eng::Ref<AchievementManager> achievements_;
    eng::Ref<EverydayMissionManager> missions_;
    eng::Subscription achievementReceived_, missionReceived_, chestOpened_;
    int achievementsCollected_ = 0;
    int missionsCollected_ = 0;
    int chestsOpened_ = 0;
    eng::Subscription purchased_;
    int purchases_ = 0;
};

}  // namespace vs
