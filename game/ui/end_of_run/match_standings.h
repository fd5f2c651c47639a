#pragma once
// Where the controller's opponents stand, for the match place.
#include <vector>

#include "game/ui/end_of_run/match_place.h"

namespace vs {

class GameManager;

std::vector<OpponentStanding> CurrentStandings(const GameManager& gm);

}  // namespace vs
