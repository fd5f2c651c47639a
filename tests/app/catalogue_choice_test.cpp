/*
 * Checks that role and rope ids from the command line are accepted only when the catalogues under
 * the resource root hold them. A table runs the real catalogues at both ends of their id ranges
 * and one past the end, and a separate test supplies a damaged catalogue.
 */
#include "app/catalogue_choice.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/temp_folder.h"

namespace vs {
namespace {

struct ChoiceCase {
    const char* name;
    // No value means the option was not given, which differs from choosing id 0.
    std::optional<int> role;
    std::optional<int> rope;
    // Empty: accepted; else a text the error names.
    std::string_view mentions;
};

class CatalogueChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CatalogueChoiceTest, AcceptsOnlyIdsTheCataloguesHold) {
    CommandLine options;
    options.role = GetParam().role;
    options.rope = GetParam().rope;
    std::string error;
    const bool ok = CheckCatalogueChoice({VINESWING_RESOURCES}, options, error);
    EXPECT_EQ(ok, GetParam().mentions.empty()) << error;
    // An empty text is found in any string, so for accepted cases the check above decides alone.
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueChoiceTest,
    ::testing::Values(ChoiceCase{"NoChoice", {}, {}, ""}, ChoiceCase{"FirstRoleAndRope", 0, 0, ""},
                      ChoiceCase{"LastRoleAndRope", 5, 6, ""}, ChoiceCase{"RoleOnly", 2, {}, ""},
                      ChoiceCase{"RoleBeyondTheCatalogue", 6, 0, "--role: no id 6 in Config/RoleConfig"},
                      ChoiceCase{"RopeBeyondTheCatalogue", 0, 7, "--rope: no id 7 in Config/RopeConfig"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(CatalogueChoiceUnreadable, ABrokenCatalogueHoldsNoId) {
    eng::test::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "Config");
    // The JSON breaks off inside the array. Id 0 is valid in the real catalogue, so the refusal
    // comes from the unreadable file.
    std::ofstream(folder.path() / "Config" / "RoleConfig.json") << "{\"data\": [";
    CommandLine options;
    options.role = 0;
    std::string error;
    EXPECT_FALSE(CheckCatalogueChoice({folder.path()}, options, error));
    EXPECT_NE(error.find("--role"), std::string::npos) << error;
}

}  // namespace
}  // namespace vs
