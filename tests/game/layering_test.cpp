// The game's folders depend on each other one way only: a folder may include its own files and
// those of the folders below it, never those above, and it does not name a type of a folder
// above, not even by a forward declaration. Lower folders reach up through the ports in game/flow.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// Source files by their path relative to game/.
using SourceTree = std::map<std::string, std::string>;

// Every line of the tree that reaches a folder above its own: an include, or a forward
// declaration of a type that an upper folder defines (a type defined in several folders is not
// judged).
std::vector<std::string> UpwardReaches(const SourceTree& tree) {
    static const std::regex include(R"re(^\s*#\s*include\s*"game/([^"]+)")re");
    static const std::regex definition(R"re(^\s*(?:class|struct)\s+([A-Z]\w*)\b[^;]*$)re");
    static const std::regex declaration(R"re(^\s*(?:class|struct)\s+([A-Z]\w*)\s*;)re");
    std::map<std::string, std::string> definedIn;
    for (const auto& [path, text] : tree) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, definition)) continue;
            const std::string folder(TopFolder(path));
            auto [it, fresh] = definedIn.emplace(match[1].str(), folder);
            if (!fresh && it->second != folder) it->second = "?";
        }
    }
    std::vector<std::string> reaches;
    for (const auto& [path, text] : tree) {
        const std::string_view from = TopFolder(path);
        std::istringstream in(text);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::string where = "game/" + path + ":" + std::to_string(number);
            std::smatch match;
            if (std::regex_search(line, match, include) && !MayInclude(from, TopFolder(match[1].str()))) {
                reaches.push_back(where + " includes game/" + match[1].str() + " from a layer above");
            }
            if (std::regex_search(line, match, declaration)) {
                const auto defined = definedIn.find(match[1].str());
                if (defined != definedIn.end() && defined->second != "?" && !MayInclude(from, defined->second)) {
                    reaches.push_back(where + " declares " + match[1].str() + " of game/" + defined->second +
                                      ", a layer above");
                }
            }
        }
    }
    return reaches;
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

TEST(LayeringTest, APlantedUpwardReachIsFound) {
    const std::string rope = "namespace vs {\nclass Rope : public RopeBase {\n};\n}\n";
    struct Case {
        const char* name;
        std::string lowerFile;
        std::size_t reaches;
    };
    const Case cases[] = {
        {"a forward declaration", "namespace vs {\nclass Rope;\nstruct Holder { eng::Ref<Rope> rope; };\n}\n", 1},
        {"an include", "#include \"game/swing/rope.h\"\n", 1},
        {"a port, declared below", "class RopePort;\n", 0},
        {"a type the folder defines itself", "class Rope;\nclass Rope {\n};\n", 0},
    };
    for (const Case& c : cases) {
        const SourceTree tree = {{"swing/rope.h", rope}, {"flow/holder.h", c.lowerFile}};
        EXPECT_EQ(UpwardReaches(tree).size(), c.reaches) << c.name;
    }
    EXPECT_TRUE(UpwardReaches({{"swing/rope.h", rope}, {"world/user.h", "class Rope;\n"}}).empty())
        << "an upper folder may name a lower one's type";
}

TEST(LayeringTest, NoGameFileReachesAFolderAbove) {
    // resources/ sits at the root of the source tree.
    const std::filesystem::path game = std::filesystem::path(VINESWING_RESOURCES).parent_path() / "game";
    ASSERT_TRUE(std::filesystem::is_directory(game)) << game;
    SourceTree tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string relative = entry.path().lexically_relative(game).generic_string();
        EXPECT_TRUE(LayerOf(TopFolder(relative))) << "game/" << relative << ": folder has no layer";
        std::ifstream in(entry.path());
        tree[relative] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_GT(tree.size(), 100u) << "the game's sources were not found under " << game;
    for (const std::string& reach : UpwardReaches(tree)) ADD_FAILURE() << reach;
}

}  // namespace
}  // namespace vs
