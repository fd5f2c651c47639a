/*
 * Copies the game manager's opponents into plain standings, an x position and a dead flag apiece,
 * in the order of its list; a reference that resolves to nothing adds no entry.
 */
#include "game/ui/end_of_run/match_standings.h"

#include "engine/core/transform.h"
#include "game/ai/ai_control.h"
#include "game/flow/game_manager.h"

namespace vs {

std::vector<OpponentStanding> CurrentStandings(const GameManager& gm) {
    std::vector<OpponentStanding> standings;
    standings.reserve(gm.ai.size());
    for (const eng::Ref<AIControl>& opponent : gm.ai) {
        // One removed before the result counts as absent.
        if (const AIControl* control = opponent.get()) {
            standings.push_back({control->transform().position().x, control->isDead});
        }
    }
    return standings;
}

}  // namespace vs
