#pragma once
// The translation table: Chinese texts, exactly as the game shows them, with their English.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vs {

struct LanguageItem {
    std::string chinese;
    std::string english;
};

class LanguageConfig {
public:
    LanguageConfig() = default;
    explicit LanguageConfig(std::vector<LanguageItem> items);
    // The index points into the rows, which a move keeps in place and a copy would not.
    LanguageConfig(LanguageConfig&&) = default;
    LanguageConfig& operator=(LanguageConfig&&) = default;
    LanguageConfig(const LanguageConfig&) = delete;
    LanguageConfig& operator=(const LanguageConfig&) = delete;

    // {"data": [{"chinese": ..., "english": ...}, ...]}. A malformed row is skipped with a log
    // line naming it; the other rows still count.
    static LanguageConfig FromJson(const nlohmann::json& document);

    const std::vector<LanguageItem>& data() const { return data_; }
    // The English of the first row whose Chinese is key, or null.
    const std::string* Find(std::string_view key) const;

private:
    std::vector<LanguageItem> data_;
    std::unordered_map<std::string_view, const std::string*> index_;
};

}  // namespace vs
