// The service layer sits below the game: it may include the engine, never the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace zt {
namespace {

TEST(ServicePackageLayeringTest, NoFileOfTheServiceLayerIncludesTheGame) {
    // The package is looked up as a sibling of the resources folder.
    const std::filesystem::path package = std::filesystem::path(VINESWING_RESOURCES).parent_path() / "ZTSDKPackage";
    ASSERT_TRUE(std::filesystem::is_directory(package)) << package;
    // Matches game/ or app/ only as the first folder of an include, in quotes or angle brackets
    // and with blanks allowed around the hash sign. An include such as "engine/core/scene.h"
    // passes.
    const std::regex include(R"re(^\s*#\s*include\s*[<"](game|app)/)re");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(package)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            EXPECT_FALSE(std::regex_search(line, include))
                << entry.path().lexically_relative(package).generic_string() << ":" << number << ": " << line;
        }
    }
    // Without this, a folder with no sources in it would pass with nothing checked.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace zt
