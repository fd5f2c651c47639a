#pragma once
// A role's entry in the shop: the role's picture, and its live preview model (a canvas template)
// in front of it when the catalogue names one, above the role's name and price.
#include "engine/core/object.h"
#include "game/ui/shop/shop_item_base.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace vs {

class ShopRoleItem : public ShopItemBase<ShopRoleData> {
public:
    // Where the preview model stands, from the middle of the preview area (a canvas has no depth).
    static constexpr eng::Vec2 kPreviewModelPosition{-10, 20};

    // The role's picture, inside the preview area.
    eng::Ref<eng::Image> preview;

    ShopRoleItem() : ShopItemBase({250, 250}) {}

    void SetInfo(const ShopRoleData& item) override;
    eng::GameObject* previewModel() const { return model_.get(); }

private:
    void CreatePreviewModel();

    eng::Ref<eng::GameObject> model_;
};

}  // namespace vs
