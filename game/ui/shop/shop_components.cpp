/*
 * Ties the shop window, the purchase window and the two kinds of shop entry to their template
 * names and fields. Most fields are listed directly, but the two catalogues are named by a path,
 * which ReadCatalogue loads as JSON and parses into the config. The entries share one table,
 * written once as a template and extended for each kind.
 */
#include "game/ui/shop/shop_components.h"

#include <string>

#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/flow/template_fields.h"
#include "game/ui/shop/purchase_ui.h"
#include "game/ui/shop/shop_role_item.h"
#include "game/ui/shop/shop_rope_item.h"
#include "game/ui/shop/shop_ui.h"

namespace vs {
namespace {

// fields[key] names a shop catalogue ("Config/ShopRoleConfig"); one that does not load is reported.
template <class Config, Config (*Parse)(const nlohmann::json&)>
void ReadCatalogue(const nlohmann::json& fields, std::string_view key, Config& out, eng::TemplateContext& context) {
    std::string path;
    // Without a readable path the config keeps the value it had; the same holds below when the
    // asset does not load.
    if (!eng::ReadString(fields, key, path, context)) return;
    const auto asset = context.resources().Load<eng::JsonAsset>(path);
    if (!asset) {
        eng::ReportBadField(context, key, "the path of a shop catalogue");
        return;
    }
    out = Parse(asset->value);
}

}  // namespace
}  // namespace vs

namespace eng {

// A specialisation has to be declared in a namespace enclosing its template and before its first
// use, so vs is closed here and opened again for the tables that follow.
template <>
struct FieldReader<vs::ShopRoleConfig> : ReadsWith<vs::ReadCatalogue<vs::ShopRoleConfig, vs::ParseShopRoleConfig>> {};
template <>
struct FieldReader<vs::ShopRopeConfig> : ReadsWith<vs::ReadCatalogue<vs::ShopRopeConfig, vs::ParseShopRopeConfig>> {};

}  // namespace eng

namespace vs {
namespace {

constexpr eng::FieldTable kShopFields{
    ENG_FIELD(ShopUI, backgroundButton),  ENG_FIELD(ShopUI, shopRoleConfig),    ENG_FIELD(ShopUI, shopRopeConfig),
    ENG_FIELD(ShopUI, coinText),          ENG_FIELD(ShopUI, diamondText),       ENG_FIELD(ShopUI, diamondCounter),
    ENG_FIELD(ShopUI, roleItemContainer), ENG_FIELD(ShopUI, ropeItemContainer), ENG_FIELD(ShopUI, shopRoleItem),
    ENG_FIELD(ShopUI, shopRopeItem),      ENG_FIELD(ShopUI, playerNameInput),   ENG_FIELD(ShopUI, randomNameButton),
};

// The price, callback, purchaseType and isPurchased are left out because they belong to a single
// purchase: CoinPurchase and the OK button set them while the window is in use.
constexpr eng::FieldTable kPurchaseFields{
    ENG_FIELD(PurchaseUI, title),      ENG_FIELD(PurchaseUI, displayImage), ENG_FIELD(PurchaseUI, okButton),
    ENG_FIELD(PurchaseUI, buttonText), ENG_FIELD(PurchaseUI, closeButton),  ENG_FIELD(PurchaseUI, invalid),
    ENG_FIELD(PurchaseUI, purchased),  ENG_FIELD(PurchaseUI, unpurchased),  ENG_FIELD(PurchaseUI, priceText),
};

// The fields both kinds of entry share, read into either.
template <class Item>
constexpr eng::FieldTable kItemFields{
    // The entry's data and its owned and try-out flags are not listed, since SetInfo fills them
    // from the catalogue item and the save.
    ENG_FIELD(Item, prevButton), ENG_FIELD(Item, title),
    ENG_FIELD(Item, noPurchase), ENG_FIELD(Item, priceText),
    ENG_FIELD(Item, buyButton),  ENG_FIELD(Item, purchased),
    ENG_FIELD(Item, canTryout),  ENG_FIELD(Item, tryoutButton),
    ENG_FIELD(Item, tryouting),  ENG_FIELD(Item, frame),
    ENG_FIELD(Item, coinIcon),   ENG_FIELD(Item, achievementBadge),
    ENG_FIELD(Item, lockedFace), ENG_FIELD(Item, purchasedImageSize),
};

// The shared table is made for the base class, where those members are declared, and comes first;
// the kind's own picture field follows it.
constexpr eng::FieldTable kRoleItemFields{kItemFields<ShopItemBase<ShopRoleData>>, ENG_FIELD(ShopRoleItem, preview)};
constexpr eng::FieldTable kRopeItemFields{kItemFields<ShopItemBase<ShopRopeData>>, ENG_FIELD(ShopRopeItem, icon)};

}  // namespace

void RegisterShopWindows(eng::ComponentRegistry& registry) {
    registry.Register<ShopUI>("ShopUI", kShopFields);
    registry.Register<PurchaseUI>("PurchaseUI", kPurchaseFields);
    registry.Register<ShopRoleItem>("ShopRoleItem", kRoleItemFields);
    registry.Register<ShopRopeItem>("ShopRopeItem", kRopeItemFields);
}

}  // namespace vs
