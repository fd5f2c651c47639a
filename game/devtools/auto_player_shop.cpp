// The bot in the shop: opened from the menu now and then; it previews an entry it does not own,
// takes a try-out when one is offered, buys the cheapest entry its coins reach (through the
// purchase window, as a player does), equips it, and leaves.
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/devtools/auto_player.h"
#include "game/progress/game_save.h"
#include "game/ui/menu/main_menu_ui.h"
#include "game/ui/menu/screen_rects.h"
#include "game/ui/shop/purchase_ui.h"
#include "game/ui/shop/shop_role_item.h"
#include "game/ui/shop/shop_rope_item.h"
#include "game/ui/shop/shop_ui.h"

namespace vs {
namespace {

// Menu visits between two looks into the shop.
constexpr int kShopEvery = 3;

// What the bot can do with one entry of either list.
struct Entry {
    eng::Button* prev = nullptr;
    eng::Button* buy = nullptr;
    eng::Button* tryout = nullptr;
    bool owned = false;
    bool buyable = false;  // for coins, not only through an achievement
    int price = 0;
};

template <class Item>
void AddEntries(const eng::Transform* list, std::vector<Entry>& out) {
    if (!list) return;
    for (const eng::Transform* child : list->children()) {
        const Item* item = child->gameObject().GetComponent<Item>();
        if (!item) continue;
        out.push_back({item->prevButton.get(), item->buyButton.get(), item->tryoutButton.get(), item->isPurchased,
                       !item->data.isAchievementRrward, item->data.price});
    }
}

// A button a tap can reach: in its scroll view's rectangle when it is in one.
bool InView(const eng::Button* button) {
    if (!button) return false;
    const eng::Vec2 centre = Centre(button->rectTransform().ScreenBounds());
    for (const eng::Transform* up = button->transform().parent(); up; up = up->parent()) {
        if (const auto* scroll = up->gameObject().GetComponent<eng::ScrollRect>()) {
            return scroll->viewRect().ContainsScreenPoint(centre);
        }
    }
    return true;
}

}  // namespace

bool AutoPlayer::OpenShop(eng::Input& input, const MainMenuUI& menu) {
    if (menuRuns_ % kShopEvery != 0 || shopOpenedAtRun_ == menuRuns_) return false;
    shopOpenedAtRun_ = menuRuns_;
    return TapButton(input, menu.shopButton.get());
}

void AutoPlayer::WorkShop(eng::Input& input, ShopUI& shop) {
    if (shopVisit_.get() != &shop.gameObject()) {
        shopVisit_ = &shop.gameObject();
        shopSteps_ = {};
    }
    std::vector<Entry> entries;
    AddEntries<ShopRoleItem>(shop.roleItemContainer.get(), entries);
    AddEntries<ShopRopeItem>(shop.ropeItemContainer.get(), entries);
    const auto tap = [&](eng::Button* button) { return InView(button) && TapButton(input, button); };
    if (!shopSteps_.previewed) {
        shopSteps_.previewed = true;
        for (const Entry& entry : entries) {
            if (!entry.owned && tap(entry.prev)) return;
        }
    }
    if (!shopSteps_.triedOut) {
        for (const Entry& entry : entries) {
            if (tap(entry.tryout)) {
                shopSteps_.triedOut = true;
                return;
            }
        }
    }
    const GameSave* save = GameSave::existing();
    if (!shopSteps_.bought && save) {
        const Entry* cheapest = nullptr;
        for (const Entry& entry : entries) {
            const bool affordable = !entry.owned && entry.buyable && entry.price <= save->coin() && InView(entry.buy);
            if (affordable && (!cheapest || entry.price < cheapest->price)) cheapest = &entry;
        }
        if (cheapest && tap(cheapest->buy)) {
            shopSteps_.bought = true;
            shopSteps_.equip = cheapest->prev;
            return;
        }
    }
    // Bought: the purchase selects it; a tap on it equips it as a player would check.
    if (eng::Button* equip = std::exchange(shopSteps_.equip, {}).get(); equip && tap(equip)) return;
    TapButton(input, shop.backgroundButton.get());
}

void AutoPlayer::WorkPurchase(eng::Input& input, PurchaseUI& purchase) {
    if (TapButton(input, purchase.okButton.get())) return;
    TapButton(input, purchase.closeButton.get());
}

}  // namespace vs
