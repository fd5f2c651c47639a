/*
 * Turns the JSON translation table into rows and a hash index from Chinese text to its English.
 * FromJson keeps the usable rows and hands them to the constructor, which takes them over before
 * indexing them. Find then answers from the index alone, without walking the rows.
 */
#include "game/progress/language_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace vs {

LanguageConfig::LanguageConfig(std::vector<LanguageItem> items) : data_(std::move(items)) {
    // Keys view into data_, which no longer changes; emplace keeps the first of duplicate rows.
    for (const LanguageItem& item : data_) index_.emplace(item.chinese, &item.english);
}

LanguageConfig LanguageConfig::FromJson(const nlohmann::json& document) {
    const auto rows = document.is_object() ? document.find("data") : document.end();
    if (!document.is_object() || rows == document.end() || !rows->is_array()) {
        eng::Log::Warning("translation table: no \"data\" list; texts stay Chinese");
        return {};
    }
    std::vector<LanguageItem> items;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        // For a row that is no object, end() stands for both fields, so the test below covers
        // wrong rows and missing fields alike. It compares with end() before it looks at the
        // values.
        const auto chinese = row.is_object() ? row.find("chinese") : row.end();
        const auto english = row.is_object() ? row.find("english") : row.end();
        if (chinese == row.end() || english == row.end() || !chinese->is_string() || !english->is_string()) {
            eng::Log::Warning("translation table: row " + std::to_string(i) +
                              " needs \"chinese\" and \"english\" texts");
            continue;
        }
        items.push_back({chinese->get<std::string>(), english->get<std::string>()});
    }
    return LanguageConfig(std::move(items));
}

// The match is exact. The pointer leads into data_, so it is good only as long as those rows live.
const std::string* LanguageConfig::Find(std::string_view key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
}

}  // namespace vs
