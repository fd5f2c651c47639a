#pragma once
// What the shop sells: the roles and ropes by id (the ids of the role and rope catalogues and of
// the save), in display order, with their prices and names. "Config/ShopRoleConfig" and
// "Config/ShopRopeConfig".
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace vs {

struct ShopItemData {
    int id = 0;
    int price = 0;  // coins
    std::string chineseName;
    std::string englishName;
    // The picture of the purchase window (a sprite path).
    std::string sprite;
};

struct ShopRoleData : ShopItemData {
    // The template shown live in the role's entry; empty for none.
    std::string previewModel;
    // Obtained only as an achievement's reward: it has no price.
    bool isAchievementRrward = false;
};

struct ShopRopeData : ShopItemData {
    bool isAchievementRrward = false;
};

template <class T>
struct ShopItemDataConfig {
    std::vector<T> data;
    const T* GetItemByID(int id) const {
        for (const T& item : data) {
            if (item.id == id) return &item;
        }
        return nullptr;
    }
};

using ShopRoleConfig = ShopItemDataConfig<ShopRoleData>;
using ShopRopeConfig = ShopItemDataConfig<ShopRopeData>;

// {"data": [...]}; a field of the wrong shape keeps its default and logs, a price below zero is
// logged and read as 0.
ShopRoleConfig ParseShopRoleConfig(const nlohmann::json& json);
ShopRopeConfig ParseShopRopeConfig(const nlohmann::json& json);

}  // namespace vs
