/*
 * Turns parsed JSON into the map, role and rope lists and looks entries up in them. The three
 * Parse functions differ in the lambda that names their fields; ParseList checks the outer shape
 * and builds the items, and Read fills one field at a time over its default. Bad input is logged
 * or skipped, so callers get a list in any case, perhaps an empty one.
 */
#include "game/flow/catalogues.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/json_fields.h"

namespace vs {
namespace {

// Returns the first match, so among duplicate ids the earlier entry wins, or null if there is
// none. The pointer goes into the vector and is good only while the vector is left unchanged.
template <class Item>
const Item* FirstWhere(const std::vector<Item>& items, auto matches) {
    for (const Item& item : items) {
        if (matches(item)) return &item;
    }
    return nullptr;
}

// Names the catalogue in the line about a field of the wrong shape.
struct CatalogueReporter {
    const char* catalogue;
    void Report(std::string_view problem) const { eng::Log::Warning(std::string(catalogue) + ": " + std::string(problem)); }
};

// Reads one field if present; a wrong type keeps the default and logs one line.
template <class T>
void Read(const nlohmann::json& record, const char* key, T& field, const char* catalogue) {
    eng::ReadField(record, key, field, CatalogueReporter{catalogue}, "a value of the field's type");
}

// Reads through an int that starts as the field's current value, so a missing key changes nothing.
// Only -1 to 2 is cast to the enum; a 7 leaves the default in place without a log line.
void ReadMapType(const nlohmann::json& record, const char* key, MapType& field, const char* catalogue) {
    int value = static_cast<int>(field);
    Read(record, key, value, catalogue);
    if (value >= -1 && value <= 2) field = static_cast<MapType>(value);
}

// A bad outer shape gives one error and an empty list. Entries that are not objects are dropped
// silently, while an empty object still makes an item of defaults: [{"id": 1}, 5, {}] read as
// roles gives the ids 1 and 0.
template <class Item>
std::vector<Item> ParseList(const nlohmann::json& json, const char* catalogue, auto readItem) {
    std::vector<Item> items;
    auto data = json.is_object() ? json.find("data") : json.end();
    if (!json.is_object() || data == json.end() || !data->is_array()) {
        eng::Log::Error(std::string(catalogue) + ": expected an object with a \"data\" list");
        return items;
    }
    for (const auto& record : *data) {
        if (!record.is_object()) continue;
        Item item;
        readItem(record, item);
        items.push_back(std::move(item));
    }
    return items;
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
    // Being constexpr, the name can be used in the lambda below without a capture.
    constexpr const char* kName = "Config/MapConfig";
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
