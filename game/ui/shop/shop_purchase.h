#pragma once
// Buying a shop entry with coins happens here and nowhere else: the price is taken, then the entry
// is granted (owned, and selected in the save and on the character), then onPurchase is raised,
// which is what the bot and the run report count.
#include <functional>

#include "engine/core/event.h"

namespace vs {

class GameSave;

struct ShopPurchase {
    // One raise per purchase, after the entry is granted.
    static eng::Event<> onPurchase;

    // False, and nothing taken or granted, when the save holds fewer coins than the price.
    static bool BuyWithCoins(GameSave& save, int price, const std::function<void()>& grant);
};

}  // namespace vs
