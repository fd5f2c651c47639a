#pragma once
// When a map of the main menu is open: from the start, by the best distance reached on the map
// before it, or bought with coins.
#include "game/flow/catalogues.h"

namespace vs {

class GameSave;

struct MapProgress {
    bool unlocked = true;
    // The best distance on the map that opens this one (0 for a map open from the start).
    float prerequisiteBest = 0;
    // prerequisiteBest / unlockDistance, held within 0..1 for the progress bar.
    float fraction = 1;
};

// The rule itself: open when there is no prerequisite, when the prerequisite's best reaches
// unlockDistance, or when it was bought.
MapProgress MapProgressOf(const MapItem& map, float prerequisiteBest, bool boughtWithCoins);
// The same, read from the save.
MapProgress ReadMapProgress(const MapItem& map, const GameSave& save);
// Takes the map's price and marks it bought; false (and nothing taken) when the coins are short.
bool BuyMap(const MapItem& map, GameSave& save);

}  // namespace vs
