/*
 * Turns parsed JSON into the typed map, role and rope catalogues and answers look-ups in them.
 * Each Parse function gives ParseList a lambda that fills one record key by key, and passes the
 * catalogue's name along with every read so that the engine helpers can tell which catalogue a bad
 * value came from. The look-ups all go through FirstWhere.
 */
#include "game/flow/catalogues.h"

#include <nlohmann/json.hpp>

#include "engine/resources/json_catalogue.h"

namespace vs {
namespace {

// Returns a pointer into the caller's vector, so it holds only while that list is neither changed
// nor destroyed. The first match wins when an id or type occurs twice, and no match, or an empty
// list, gives null.
template <class Item>
const Item* FirstWhere(const std::vector<Item>& items, auto matches) {
    for (const Item& item : items) {
        if (matches(item)) return &item;
    }
    return nullptr;
}

template <class T>
void Read(const nlohmann::json& record, const char* key, T& field, const char* catalogue) {
    eng::ReadCatalogueField(record, key, field, catalogue);
}

// None and Cavern are the ends of the accepted range, so a map type added outside them needs this
// line changed too.
void ReadMapType(const nlohmann::json& record, const char* key, MapType& field, const char* catalogue) {
    eng::ReadCatalogueEnum(record, key, field, MapType::None, MapType::Cavern, catalogue);
}

template <class Item>
std::vector<Item> ParseList(const nlohmann::json& json, const char* catalogue, auto readItem) {
    return eng::ParseCatalogueList<Item>(json, "data", catalogue, readItem);
}

}  // namespace

const MapItem* MapConfig::GetItemByType(MapType type) const {
    return FirstWhere(data, [type](const MapItem& m) { return m.type == type; });
}
const RoleItem* RoleConfig::GetItemByID(int id) const {
    return FirstWhere(data, [id](const RoleItem& r) { return r.id == id; });
}
const RopeItem* RopeConfig::GetItemByID(int id) const {
    return FirstWhere(data, [id](const RopeItem& r) { return r.id == id; });
}

MapConfig ParseMapConfig(const nlohmann::json& json) {
    constexpr const char* kName = "Config/MapConfig";
    // The lambda can use kName without capturing it because it is a constexpr pointer that is only
    // read by value.
    return {ParseList<MapItem>(json, kName, [](const nlohmann::json& r, MapItem& m) {
        ReadMapType(r, "type", m.type, kName);
        Read(r, "chineseName", m.chineseName, kName);
        Read(r, "englishName", m.englishName, kName);
        ReadMapType(r, "unlockMapType", m.unlockMapType, kName);
        Read(r, "unlockDistance", m.unlockDistance, kName);
        Read(r, "unlockCoin", m.unlockCoin, kName);
        Read(r, "chineseDescribe", m.chineseDescribe, kName);
        Read(r, "englishDescribe", m.englishDescribe, kName);
    })};
}

RoleConfig ParseRoleConfig(const nlohmann::json& json) {
    constexpr const char* kName = "Config/RoleConfig";
    return {ParseList<RoleItem>(json, kName, [](const nlohmann::json& r, RoleItem& role) {
        Read(r, "id", role.id, kName);
        Read(r, "templateName", role.templateName, kName);
    })};
}

RopeConfig ParseRopeConfig(const nlohmann::json& json) {
    constexpr const char* kName = "Config/RopeConfig";
    return {ParseList<RopeItem>(json, kName, [](const nlohmann::json& r, RopeItem& rope) {
        Read(r, "id", rope.id, kName);
        Read(r, "width", rope.width, kName);
        Read(r, "bodyFlex", rope.bodyFlex, kName);
        Read(r, "headRange", rope.headRange, kName);
        Read(r, "material", rope.material, kName);
    })};
}

}  // namespace vs
