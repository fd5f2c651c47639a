/*
 * Takes an affordable price of zero or more from the save; a price of 0 still grants and raises
 * the event.
 */
#include "game/ui/shop/shop_purchase.h"

#include "game/progress/game_save.h"

namespace vs {

eng::Event<> ShopPurchase::onPurchase;

bool ShopPurchase::BuyWithCoins(GameSave& save, int price, const std::function<void()>& grant) {
    if (price < 0 || save.coin() < price) return false;
    save.SetCoin(save.coin() - price);
    if (grant) grant();
    onPurchase.Raise();
    return true;
}

}  // namespace vs
