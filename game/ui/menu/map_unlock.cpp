/*
 * Decides whether a map is open and sells it for coins. MapProgressOf works on plain values,
 * ReadMapProgress feeds it from the save, and BuyMap writes the purchase flag that the next read
 * picks up.
 */
#include "game/ui/menu/map_unlock.h"

#include <algorithm>

#include "game/progress/game_save.h"

namespace vs {

MapProgress MapProgressOf(const MapItem& map, float prerequisiteBest, bool boughtWithCoins) {
    if (map.unlockMapType == MapType::None) return {};
    MapProgress progress;
    progress.prerequisiteBest = prerequisiteBest;
    // With unlockDistance 200, a best of 50 gives 0.25 and a best of 300 is held at 1. A distance
    // of 0 or less gives 1 and avoids the division.
    progress.fraction = map.unlockDistance > 0 ? std::clamp(prerequisiteBest / map.unlockDistance, 0.0f, 1.0f) : 1;
    // Reaching the distance exactly is enough.
    progress.unlocked = boughtWithCoins || !(map.unlockDistance > prerequisiteBest);
    return progress;
}

MapProgress ReadMapProgress(const MapItem& map, const GameSave& save) {
    if (map.unlockMapType == MapType::None) return {};
    // The best distance is looked up under the prerequisite map, the purchase under the map
    // itself.
    const int index = static_cast<int>(map.type);
    return MapProgressOf(map, save.GetMapBestDistance(static_cast<int>(map.unlockMapType)), save.GetMapCoinUnlock(index));
}

bool BuyMap(const MapItem& map, GameSave& save) {
    // A negative price means the map can't be bought. Coins equal to the price are enough: 500
    // coins at a price of 500 leave 0.
    if (map.unlockCoin < 0 || save.coin() < map.unlockCoin) return false;
    save.SetCoin(save.coin() - map.unlockCoin);
    save.SetMapCoinUnlock(static_cast<int>(map.type), true);
    return true;
}

}  // namespace vs
