// The game's folders depend on each other one way only: a folder may include its own files and
// those of the folders below it, never those above. Lower folders reach up through the ports in
// game/flow (ports.h, body_port.h, part_ref.h).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace vs {
namespace {

// Lowest first. "" is game/ itself: the installation that puts every part together.
constexpr std::array<std::string_view, 9> kLayers = {"progress", "flow", "swing",    "world", "ai",
                                                     "ui",       "hud",  "devtools", ""};

std::optional<std::size_t> LayerOf(std::string_view folder) {
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        if (kLayers[i] == folder) return i;
    }
    return std::nullopt;
}

// The top folder under game/ of a path relative to game/ ("world/map/map_creater.h" -> "world").
std::string_view TopFolder(std::string_view relative) {
    const std::size_t slash = relative.find('/');
    return slash == std::string_view::npos ? std::string_view{} : relative.substr(0, slash);
}

bool MayInclude(std::string_view fromFolder, std::string_view includedFolder) {
    const auto from = LayerOf(fromFolder), to = LayerOf(includedFolder);
    return from && to && *to <= *from;
}

TEST(LayeringTest, TheRuleAllowsOnlyDownwardIncludes) {
    struct Case {
        std::string_view from, to;
        bool allowed;
    };
    const Case cases[] = {
        {"world", "world", true},   {"world", "swing", true}, {"swing", "flow", true},
        {"flow", "progress", true}, {"", "devtools", true},   {"flow", "swing", false},
        {"swing", "world", false},  {"flow", "world", false}, {"progress", "flow", false},
        {"world", "", false},       {"ui", "flow", true},     {"flow", "ui", false},
        {"ui", "world", true},      {"world", "ui", false},   {"devtools", "ui", true},
        {"hud", "ui", true},        {"ui", "hud", false},     {"devtools", "hud", true},
        {"ai", "world", true},      {"ai", "swing", true},    {"world", "ai", false},
        {"ui", "ai", true},         {"ai", "ui", false},      {"flow", "ai", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MayInclude(c.from, c.to), c.allowed) << "\"" << c.from << "\" -> \"" << c.to << "\"";
    }
}

TEST(LayeringTest, EveryGameIncludeRunsDownwards) {
    // resources/ sits at the root of the source tree.
    const std::filesystem::path game = std::filesystem::path(VINESWING_RESOURCES).parent_path() / "game";
    ASSERT_TRUE(std::filesystem::is_directory(game)) << game;
    const std::regex include(R"re(^\s*#\s*include\s*"game/([^"]+)")re");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        ++files;
        const std::string relative = entry.path().lexically_relative(game).generic_string();
        const std::string_view from = TopFolder(relative);
        EXPECT_TRUE(LayerOf(from)) << "game/" << relative << ": folder \"" << from << "\" has no layer";
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[1].str();
            EXPECT_TRUE(MayInclude(from, TopFolder(target)))
                << "game/" << relative << ":" << number << " includes game/" << target << " from a layer above";
        }
    }
    EXPECT_GT(files, 100) << "the game's sources were not found under " << game;
}

}  // namespace
}  // namespace vs
