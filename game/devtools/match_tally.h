#pragma once
// What the run report says about matches: how many began, and the player's place in each, in
// order (one opponent ahead of the player's distance, dead or racing, puts it a place back).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace vs {

class GameManager;

class MatchTally : public eng::Behaviour {
public:
    int matches() const { return matches_; }
    const std::vector<int>& places() const { return places_; }

    // The place of a player who reached `distance` among opponents now at these x positions.
    static int PlaceAmong(float distance, const std::vector<float>& opponentsX);

    void LateUpdate() override;

private:
    void Watch(GameManager& gm);
    void OnStart();
    void OnPlayerDeath();

    eng::Ref<GameManager> watched_;
    eng::Subscription start_, death_;
    int matches_ = 0;
    // Whether the current match has its place yet (a revived player's last fall decides it).
    bool placed_ = false;
    std::vector<int> places_;
};

}  // namespace vs
