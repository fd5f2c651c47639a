/*
 * Parses the role, rope and map catalogues, both the shipped files and small hand-written JSON,
 * and checks the lookups by id and type. Together the tests fix how the parsers treat wrong input:
 * they fall back to defaults or an empty list.
 */
#include "game/flow/catalogues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.h"

namespace vs {
namespace {

// A missing file reads as an empty object, and malformed text gives a discarded value because
// exceptions are turned off.
nlohmann::json Shipped(const char* name) {
    const auto text = eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Config" / name);
    return nlohmann::json::parse(text.value_or("{}"), nullptr, false);
}

TEST(CataloguesTest, ShippedCataloguesHoldEveryRoleRopeAndMap) {
    const RoleConfig roles = ParseRoleConfig(Shipped("RoleConfig.json"));
    const RopeConfig ropes = ParseRopeConfig(Shipped("RopeConfig.json"));
    const MapConfig maps = ParseMapConfig(Shipped("MapConfig.json"));
    ASSERT_EQ(roles.data.size(), 6u);
    ASSERT_EQ(ropes.data.size(), 7u);
    ASSERT_EQ(maps.data.size(), 3u);
    for (int id = 0; id < 6; ++id) EXPECT_NE(roles.GetItemByID(id), nullptr) << "role ids run from 0 without gaps";
    EXPECT_EQ(roles.GetItemByID(0)->templateName, "Ranger");
    EXPECT_EQ(ropes.GetItemByID(3)->material, "Rope/Rope3");
    EXPECT_EQ(maps.GetItemByType(MapType::Forest)->unlockMapType, MapType::None);
    EXPECT_EQ(maps.GetItemByType(MapType::None), nullptr);
}

TEST(CataloguesTest, FirstMatchWinsAndBadFieldsKeepTheirDefaults) {
    const auto json = nlohmann::json::parse(R"({"data": [
        {"id": 1, "templateName": "A"}, {"id": 1, "templateName": "B"}, {"id": "two", "templateName": 5}]})");
    const RoleConfig roles = ParseRoleConfig(json);
    // The entry with wrong field types still counts; it keeps id 0 and an empty name.
    ASSERT_EQ(roles.data.size(), 3u);
    EXPECT_EQ(roles.GetItemByID(1)->templateName, "A");
    EXPECT_EQ(roles.data[2].id, 0);
    EXPECT_EQ(roles.data[2].templateName, "");
}

TEST(CataloguesTest, NotACatalogueGivesAnEmptyOne) {
    // Covers a top level that is no object, then a "data" that is no array.
    EXPECT_TRUE(ParseRopeConfig(nlohmann::json::parse("[1, 2]")).data.empty());
    EXPECT_TRUE(ParseMapConfig(nlohmann::json::parse(R"({"data": 3})")).data.empty());
}

}  // namespace
}  // namespace vs
