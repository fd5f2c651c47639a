/*
 * Covers how the data folder is chosen from an override and environment variables, and that
 * building a Platform creates it. The choice is a table of cases run through ResolveDataFolder
 * with a fake environment. The Platform tests use temporary folders on the real disk.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "tests/platform/fake_environment.h"
#include "tests/platform/temp_folder.h"

namespace eng {
namespace {

struct DataFolderCase {
    // Becomes the test name's suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::filesystem::path overrideFolder;
    // Has the exact map type FakeEnvironment takes; std::less<> lets it look up a string_view
    // directly.
    std::map<std::string, std::string, std::less<>> variables;
    std::filesystem::path expected;
};

class DataFolderResolution : public ::testing::TestWithParam<DataFolderCase> {};

TEST_P(DataFolderResolution, FollowsOverrideThenXdgThenHome) {
    const DataFolderCase& c = GetParam();
    EXPECT_EQ(ResolveDataFolder(c.overrideFolder, test::FakeEnvironment(c.variables)), c.expected);
}

// An empty or relative XDG_DATA_HOME counts as unset, and HOME then gets .local/share added. An
// override is used as it stands, without vineswing appended.
INSTANTIATE_TEST_SUITE_P(
    Table, DataFolderResolution,
    ::testing::Values(
        DataFolderCase{"XdgDataHome", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/vineswing"},
        DataFolderCase{"HomeWhenXdgUnset", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/vineswing"},
        DataFolderCase{
            "HomeWhenXdgEmpty", "", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/vineswing"},
        DataFolderCase{"HomeWhenXdgRelative",
                       "",
                       {{"XDG_DATA_HOME", "rel/data"}, {"HOME", "/home/p"}},
                       "/home/p/.local/share/vineswing"},
        DataFolderCase{"OverrideBeatsXdg", "/tmp/mine", {{"XDG_DATA_HOME", "/xdg"}}, "/tmp/mine"}),
    [](const ::testing::TestParamInfo<DataFolderCase>& info) { return std::string(info.param.name); });

TEST(DataFolder, PlatformCreatesMissingXdgFolder) {
    test::TempFolder temp;
    Platform platform({.environment = test::FakeEnvironment({{"XDG_DATA_HOME", (temp.path() / "a" / "b").string()}})});
    // Neither a nor b exists beforehand, so three levels have to be made.
    EXPECT_EQ(platform.dataFolder(), temp.path() / "a" / "b" / "vineswing");
    EXPECT_TRUE(std::filesystem::is_directory(platform.dataFolder()));
}

TEST(DataFolder, PlatformUsesOverrideFolder) {
    test::TempFolder temp;
    Platform platform({.dataFolder = temp.path() / "override",
                       .environment = test::FakeEnvironment({{"XDG_DATA_HOME", (temp.path() / "xdg").string()}})});
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "override"));
    // The folder that lost to the override must not appear as a side effect.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "xdg"));
}

}  // namespace
}  // namespace eng
