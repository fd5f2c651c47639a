#pragma once
// A rope's entry in the shop: the rope's icon above its name and price.
#include "engine/core/object.h"
#include "game/ui/shop/shop_item_base.h"

namespace eng {
class Image;
}

namespace vs {

class ShopRopeItem : public ShopItemBase<ShopRopeData> {
public:
    eng::Ref<eng::Image> icon;

    ShopRopeItem() : ShopItemBase({120, 350}) {}

    void SetInfo(const ShopRopeData& item) override;
};

}  // namespace vs
