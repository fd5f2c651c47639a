/*
 * Counts AI matches and ranks the player in each from the game manager's start and death events.
 * LateUpdate subscribes again whenever a different manager appears. The two handlers share
 * placed_: a counted start clears it, the first death after it appends a place, and later deaths
 * overwrite that place.
 */
#include "game/devtools/match_tally.h"

#include "engine/core/guarded.h"
#include "engine/core/transform.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_match.h"
#include "game/flow/game_manager.h"

namespace vs {

int MatchTally::PlaceAmong(float distance, const std::vector<float>& opponentsX) {
    int place = 1;
    // A tie costs nothing: at distance 50 with opponents at 60, 50 and 40 the place is 2.
    for (float x : opponentsX) place += x > distance ? 1 : 0;
    return place;
}

void MatchTally::LateUpdate() {
    GameManager* gm = GameManager::existing();
    if (gm && watched_.get() != gm) Watch(*gm);
}

void MatchTally::Watch(GameManager& gm) {
    watched_ = &gm;
    start_ = gm.onStart.Listen(eng::Guarded(Life(), [this] { OnStart(); }));
    death_ = gm.onPlayerDeath.Listen(eng::Guarded(Life(), [this] { OnPlayerDeath(); }));
}

void MatchTally::OnStart() {
    const GameManager* gm = watched_.get();
    // A revival goes on with the same match.
    if (!gm || !gm->isAIMode() || gm->reviveTime() > 0) return;
    ++matches_;
    placed_ = false;
}

void MatchTally::OnPlayerDeath() {
    const GameManager* gm = watched_.get();
    // With no match counted yet, a place would have no match to belong to.
    if (!gm || !gm->isAIMode() || matches_ == 0) return;
    std::vector<float> opponentsX;
    for (const eng::Ref<AIControl>& opponent : MatchOpponents(scene())) {
        if (const AIControl* o = opponent.get()) opponentsX.push_back(o->transform().position().x);
    }
    const int place = PlaceAmong(gm->distance(), opponentsX);
    if (placed_) {
        places_.back() = place;
    } else {
        places_.push_back(place);
        placed_ = true;
    }
}

}  // namespace vs
