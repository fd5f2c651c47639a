#pragma once
// The shop's try-out offers: one role and one rope the player does not own, drawn once per launch
// of the game and kept for every opening of the shop, played like owned ones once taken (after a
// rewarded video), and ended when the player goes back to the menu with one still selected.
#include <optional>

#include "game/flow/shop_catalogue.h"

namespace eng {
class Random;
}

namespace vs {

class GameManager;
class GameSave;

struct ShopTryout {
    static std::optional<ShopRoleData> tryoutRole;
    static std::optional<ShopRopeData> tryoutRope;
    static bool tryoutRoleObtained;
    static bool tryoutRopeObtained;

    // Draws the offers still to draw: n from 0 to the number of entries not owned, inclusive, and
    // the n-th of them unless n is their number (no offer this time). Nothing to draw from, no offer.
    static void DrawOffers(const ShopRoleConfig& roles, const ShopRopeConfig& ropes, const GameSave& save,
                           eng::Random& random);
    // Back at the menu: a try-out still selected goes, the character and the save back on entry 0,
    // so the next opening of the shop draws a new offer.
    static void EndSelected(GameManager& gm, GameSave& save);
    // No offer and nothing taken, as at launch.
    static void Clear();
};

}  // namespace vs
