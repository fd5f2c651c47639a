#pragma once
// What the run report says about the session beyond the runs: how often the main menu and the
// result window came up, and the save's tutorial flag and coins as they were last seen (the save
// may be gone by the time the report is written).
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace eng {
class GameObject;
}

namespace vs {

class SessionTally : public eng::Behaviour {
public:
    int menuVisits() const { return menuVisits_; }
    int results() const { return results_; }
    bool tutorialDone() const { return tutorialDone_; }
    int coins() const { return coins_; }

    void LateUpdate() override;

private:
    // Counts a window once, when it first comes to the top (not again when uncovered).
    void Count(eng::GameObject& top, std::string_view name, eng::Ref<eng::GameObject>& last, int& count);

    eng::Ref<eng::GameObject> lastMenu_;
    eng::Ref<eng::GameObject> lastResult_;
    int menuVisits_ = 0;
    int results_ = 0;
    bool tutorialDone_ = false;
    int coins_ = 0;
};

}  // namespace vs
