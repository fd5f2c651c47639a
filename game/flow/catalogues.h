#pragma once
// The content the player chooses between: map themes, roles (characters) and ropes. Each
// catalogue is a JSON list under "Config/"; look-ups are linear scans in list order.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/flow/map_type.h"

namespace vs {

struct MapItem {
    MapType type = MapType::None;
    std::string chineseName;
    std::string englishName;
    // The map whose best distance unlocks this one; None = open from the start.
    MapType unlockMapType = MapType::None;
    float unlockDistance = 0;
    int unlockCoin = 0;
    std::string chineseDescribe;
    std::string englishDescribe;
};

struct RoleItem {
    int id = 0;
    // Loaded from "Role/" + templateName for the player and "AI/" + templateName + "AI" for an opponent.
    std::string templateName;
};

struct RopeItem {
    int id = 0;
    float width = 0.1f;
    // Repetitions of the body texture per unit of rope length.
    float bodyFlex = 1;
    // Length of the head part in units.
    float headRange = 0.3f;
    // Resource path of the line material.
    std::string material;
};

struct MapConfig {
    std::vector<MapItem> data;
    const MapItem* GetItemByType(MapType type) const;
};

struct RoleConfig {
    std::vector<RoleItem> data;
    const RoleItem* GetItemByID(int id) const;
};

struct RopeConfig {
    std::vector<RopeItem> data;
    const RopeItem* GetItemByID(int id) const;
};

// Parse {"data": [...]}; a malformed record keeps its defaults for the bad fields and logs once.
MapConfig ParseMapConfig(const nlohmann::json& json);
RoleConfig ParseRoleConfig(const nlohmann::json& json);
RopeConfig ParseRopeConfig(const nlohmann::json& json);

}  // namespace vs
