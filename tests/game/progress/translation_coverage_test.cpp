// Every Chinese text the player can see has an English row: the texts of the templates and data
// files, and the Chinese string constants of the game's code (log lines excepted: they stay
// Chinese; so do constants whose name ends in "Log"). A miss is reported with where the text is, so the row can be
// added.
#include <gtest/gtest.h>

#include <cctype>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/progress/language_config.h"
#include "game/progress/localization.h"

namespace vs {
namespace {

const std::filesystem::path kResources = VINESWING_RESOURCES;

struct Place {
    std::string text;
    std::string where;
};

// True if the text holds an ideograph. Chinese punctuation alone does not count: the full stop
// U+3002 starts with E3 and the wide comma U+FF0C with EF.
bool HasChinese(const std::string& text) {
    // The CJK ideographs U+4E00..U+9FFF are E4 B8 80 .. E9 BF BF in UTF-8.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        // Plain char may be signed, and E4 would then be negative and fail both comparisons.
        // Continuation bytes lie in 80..BF, so none of them is taken for a lead byte.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xE4 && lead <= 0xE9) return true;
    }
    return false;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A catalogue field named "chinese…", or one with an "english…" twin ("name" beside "englishName"),
// carries its English beside it.
bool HasEnglishBeside(const nlohmann::json& object, const std::string& key) {
    if (key.starts_with("chinese")) return true;
    if (key.empty()) return false;
    // "english" has seven letters, so index 7 is the first letter of the key: "name" gives
    // "englishname" and then "englishName". An empty key has no such letter and is turned away
    // above.
    std::string twin = "english" + key;
    twin[7] = static_cast<char>(std::toupper(static_cast<unsigned char>(twin[7])));
    return object.contains(twin);
}

// Walks the value depth first and lengthens the place on the way, to something like
// "file.json/data[2]/title". A key with its English beside it is skipped with everything below it.
void CollectJson(const nlohmann::json& value, const std::string& where, std::vector<Place>& out) {
    if (value.is_string() && HasChinese(value.get<std::string>())) out.push_back({value.get<std::string>(), where});
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            CollectJson(value[i], where + "[" + std::to_string(i) + "]", out);
    }
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            if (!HasEnglishBeside(value, key)) CollectJson(child, where + "/" + key, out);
        }
    }
}

std::vector<Place> ResourceTexts() {
    std::vector<Place> out;
    const std::filesystem::path table = kResources / (std::string(Localization::LanguageConfigPath) + ".json");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kResources)) {
        // The table's own Chinese texts are the rows to look up, so reading it as a source would
        // let it vouch for itself. Both paths start at kResources, which lets a plain comparison
        // match them.
        if (!entry.is_regular_file() || entry.path().extension() != ".json" || entry.path() == table) continue;
        // With exceptions off, a text that does not parse gives a discarded value; it is neither
        // string, array nor object, so CollectJson adds nothing for it.
        const auto document = nlohmann::json::parse(ReadAll(entry.path()), nullptr, false);
        CollectJson(document, entry.path().lexically_relative(kResources).generic_string(), out);
    }
    return out;
}

std::vector<Place> CodeTexts() {
    std::vector<Place> out;
    const std::filesystem::path game = kResources.parent_path() / "game";
    // Group 1 is the text between the quotes. A backslash is taken together with the character
    // after it, so an escaped quote does not end the literal.
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    const std::regex logConstant(R"re(\w*Log\s*=)re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // Cutting the line at the comment sign keeps Chinese quoted in a comment from asking
            // for a row.
            const std::string code = line.substr(0, line.find("//"));
            if (code.find("Log::") != std::string::npos || std::regex_search(code, logConstant)) continue;
            for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m) {
                const std::string text = (*m)[1].str();
                if (HasChinese(text)) {
                    out.push_back({text, "game/" + entry.path().lexically_relative(game).generic_string() + ":" +
                                             std::to_string(number)});
                }
            }
        }
    }
    return out;
}

// Parses with exceptions on, unlike ResourceTexts: a missing or malformed table fails the test
// that asks for it instead of looking like an empty one.
LanguageConfig Table() {
    return LanguageConfig::FromJson(
        nlohmann::json::parse(ReadAll(kResources / (std::string(Localization::LanguageConfigPath) + ".json"))));
}

TEST(TranslationCoverage, EveryChineseTextOfTheGameHasAnEnglishRow) {
    const LanguageConfig table = Table();
    ASSERT_FALSE(table.data().empty());
    std::vector<Place> texts = ResourceTexts();
    const std::vector<Place> code = CodeTexts();
    texts.insert(texts.end(), code.begin(), code.end());
    EXPECT_FALSE(texts.empty()) << "no Chinese texts were found: the walk looks in the wrong place";
    for (const Place& p : texts)
        EXPECT_TRUE(table.Find(p.text)) << "no English for \"" << p.text << "\" (" << p.where << ")";
}

TEST(TranslationCoverage, RowsAreUniqueAndEveryEnglishTextIsFilledIn) {
    std::set<std::string> keys;
    const LanguageConfig table = Table();
    for (const LanguageItem& row : table.data()) {
        // insert reports false for a key already in the set, so the second row with the same
        // Chinese text is the one that fails.
        EXPECT_TRUE(keys.insert(row.chinese).second) << "two rows for \"" << row.chinese << "\"";
        EXPECT_FALSE(row.english.empty()) << row.chinese;
        EXPECT_FALSE(HasChinese(row.english)) << row.chinese << " -> " << row.english;
    }
}

}  // namespace
}  // namespace vs
