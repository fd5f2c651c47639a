/*
 * Fills a role's shop entry: the base part first, then the picture, then a preview model built
 * under the preview button. Filling the entry again replaces the model, so an entry holds at most
 * one.
 */
#include "game/ui/shop/shop_role_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace vs {

void ShopRoleItem::SetInfo(const ShopRoleData& item) {
    ShopItemBase::SetInfo(item);
    ShowSprite(preview.get(), data.sprite);
    CreatePreviewModel();
}

void ShopRoleItem::CreatePreviewModel() {
    // The old model goes before the early return, so an entry refilled with a role that names no
    // model does not keep the previous one.
    scene().Destroy(model_.get());
    model_.Reset();
    eng::Button* area = prevButton.get();
    if (data.previewModel.empty() || !area) return;
    eng::Resources* resources = scene().Service<eng::Resources>();
    const auto layout = resources ? resources->Load<eng::Template>(data.previewModel) : nullptr;
    if (!layout) {
        eng::Log::Warning("商店: 角色 " + std::to_string(data.id) + " 没有预览模型 \"" + data.previewModel + "\"");
        return;
    }
    model_ = eng::Instantiate(scene(), *layout, &area->transform());
    auto* place = model_ ? model_->GetComponent<eng::RectTransform>() : nullptr;
    if (!place) {
        eng::Log::Warning("商店: 预览模型 \"" + data.previewModel + "\" 不是界面模板, 不显示");
        scene().Destroy(model_.get());
        model_.Reset();
        return;
    }
    // With both anchors at the parent's middle, the position set next is an offset from there,
    // whatever the button's size.
    place->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    place->SetAnchoredPosition(kPreviewModelPosition);
}

}  // namespace vs
