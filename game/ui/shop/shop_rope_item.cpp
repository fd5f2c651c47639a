/*
 * Fills a rope's shop entry, the base part first, then its icon.
 */
#include "game/ui/shop/shop_rope_item.h"

#include "engine/ui/image.h"

namespace vs {

void ShopRopeItem::SetInfo(const ShopRopeData& item) {
    ShopItemBase::SetInfo(item);
    ShowSprite(icon.get(), data.sprite);
}

}  // namespace vs
