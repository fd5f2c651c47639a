/*
 * Reads the two shop catalogues from JSON. Both parsers hand ParseCatalogueList a reader for one
 * entry, which fills the shared fields through ReadItem and then those of its own type. The
 * catalogue's name travels along so that reports can say where a bad field lies.
 */
#include "game/flow/shop_catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/resources/json_catalogue.h"

namespace vs {
namespace {

void ReadItem(const nlohmann::json& record, ShopItemData& item, const char* catalogue) {
    eng::ReadCatalogueField(record, "id", item.id, catalogue);
    eng::ReadCatalogueField(record, "price", item.price, catalogue);
    // A price of -5 is reported and becomes 0, so code that uses the catalogue never meets a
    // negative one.
    if (item.price < 0) {
        eng::ReportReplaced(catalogue, "price", "zero or more", "0");
        item.price = 0;
    }
    eng::ReadCatalogueField(record, "chineseName", item.chineseName, catalogue);
    eng::ReadCatalogueField(record, "englishName", item.englishName, catalogue);
    eng::ReadCatalogueField(record, "sprite", item.sprite, catalogue);
}

}  // namespace

ShopRoleConfig ParseShopRoleConfig(const nlohmann::json& json) {
    constexpr const char* kName = "Config/ShopRoleConfig";
    // The lambda captures nothing: kName is constexpr, so its value can be used inside. The outer
    // braces put the parsed list into the config's data member.
    return {eng::ParseCatalogueList<ShopRoleData>(json, "data", kName, [](const nlohmann::json& r, ShopRoleData& role) {
        ReadItem(r, role, kName);
        eng::ReadCatalogueField(r, "previewModel", role.previewModel, kName);
        eng::ReadCatalogueField(r, "isAchievementRrward", role.isAchievementRrward, kName);
    })};
}

ShopRopeConfig ParseShopRopeConfig(const nlohmann::json& json) {
    constexpr const char* kName = "Config/ShopRopeConfig";
    return {eng::ParseCatalogueList<ShopRopeData>(json, "data", kName, [](const nlohmann::json& r, ShopRopeData& rope) {
        ReadItem(r, rope, kName);
        eng::ReadCatalogueField(r, "isAchievementRrward", rope.isAchievementRrward, kName);
    })};
}

}  // namespace vs
