/*
 * Checks how the folder for pictures is chosen, using a made-up environment and a real
 * user-dirs.dirs written to a temporary folder. The first test resolves the folder directly, one
 * table row at a time: a usable entry wins, anything else ends at Pictures under home. The second
 * goes through Platform, whose picturesInDataFolder flag puts the folder under the data folder
 * instead.
 */
#include "engine/platform/pictures_folder.h"

#include <gtest/gtest.h>

#include "engine/platform/atomic_file.h"
#include "engine/platform/platform.h"
#include "tests/platform/fake_environment.h"
#include "tests/platform/temp_folder.h"

namespace eng {
namespace {

TEST(PicturesFolder, FollowsTheUserDirsThenHome) {
    const struct {
        const char* name;
        const char* userDirs;  // null: no file
        bool configHomeSet;    // else the file is looked for under ~/.config
        std::filesystem::path expected;  // under the home folder
    } cases[] = {
        {"named from home", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", true, "Bilder"},
        {"under ~/.config without XDG_CONFIG_HOME", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", false, "Bilder"},
        {"among comments and other folders",
         "# XDG_PICTURES_DIR=\"$HOME/not\"\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Fotos\"", true,
         "Fotos"},
        {"home itself", "XDG_PICTURES_DIR=\"$HOME\"\n", true, ""},
        {"a relative folder is not one", "XDG_PICTURES_DIR=\"Pictures2\"\n", true, "Pictures"},
        {"another variable is not home", "XDG_PICTURES_DIR=\"$HOMEWARD/x\"\n", true, "Pictures"},
        {"no closing quote", "XDG_PICTURES_DIR=\"$HOME/Bilder\n", true, "Pictures"},
        {"no file", nullptr, true, "Pictures"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder temp;
        // Each row gets a fresh tree, so a user-dirs.dirs from one row cannot answer for the next.
        // With XDG_CONFIG_HOME set, the home folder itself is not created, yet the answer must
        // still lie under it.
        const std::filesystem::path home = temp.path() / "home", config = temp.path() / "config";
        const std::filesystem::path file = (c.configHomeSet ? config : home / ".config") / "user-dirs.dirs";
        std::filesystem::create_directories(file.parent_path());
        if (c.userDirs) {
            ASSERT_TRUE(WriteFileAtomically(file, c.userDirs));
        }
        std::map<std::string, std::string, std::less<>> variables{{"HOME", home.string()}};
        if (c.configHomeSet) variables.emplace("XDG_CONFIG_HOME", config.string());
        // Appending an empty path would leave a trailing separator, and home/ does not compare
        // equal to home.
        const std::filesystem::path expected = c.expected.empty() ? home : home / c.expected;
        EXPECT_EQ(ResolvePicturesFolder(test::FakeEnvironment(variables)), expected);
    }
    EXPECT_EQ(ResolvePicturesFolder(test::FakeEnvironment({{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "relative"}})),
              "/home/p/Pictures")
        << "a relative XDG_CONFIG_HOME is ignored";
}

TEST(PicturesFolder, AHeadlessRunKeepsItsPicturesInItsDataFolder) {
    test::TempFolder temp;
    const Environment home = test::FakeEnvironment({{"HOME", (temp.path() / "home").string()}});
    // Both platforms get the same data folder and environment, so only the flag can account for
    // the different answers.
    const Platform desktop({.dataFolder = temp.path() / "data", .environment = home});
    EXPECT_EQ(desktop.picturesFolder(), temp.path() / "home" / "Pictures");
    const Platform headless({.dataFolder = temp.path() / "data", .picturesInDataFolder = true, .environment = home});
    EXPECT_EQ(headless.picturesFolder(), temp.path() / "data" / "Pictures");
}

}  // namespace
}  // namespace eng
