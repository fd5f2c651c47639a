#pragma once
// Content catalogues: a JSON object holding one list of records, each record read field by field.
// A record that is not an object is skipped; a field of the wrong shape keeps its default and logs
// one line naming the catalogue; a missing list logs one error and gives no entries.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/json_fields.h"

namespace eng {

struct CatalogueReporter {
    std::string_view catalogue;
    void Report(std::string_view problem) const {
        Log::Warning(std::string(catalogue) + ": " + std::string(problem));
    }
};

// A value read that breaks the field's rule, and what is used instead.
inline void ReportReplaced(std::string_view catalogue, std::string_view key, std::string_view rule,
                           std::string_view replacement) {
    CatalogueReporter{catalogue}.Report("field '" + std::string(key) + "' must be " + std::string(rule) + "; read as " +
                                        std::string(replacement));
}

template <class T>
void ReadCatalogueField(const nlohmann::json& record, std::string_view key, T& field, std::string_view catalogue) {
    ReadField(record, key, field, CatalogueReporter{catalogue}, "a value of the field's type");
}

// An enumeration stored as its number; a number outside [first, last] keeps the default and logs.
template <class E>
void ReadCatalogueEnum(const nlohmann::json& record, std::string_view key, E& field, E first, E last,
                       std::string_view catalogue) {
    int value = static_cast<int>(field);
    ReadCatalogueField(record, key, value, catalogue);
    if (value >= static_cast<int>(first) && value <= static_cast<int>(last)) {
        field = static_cast<E>(value);
    } else {
        CatalogueReporter{catalogue}.Report(BadFieldMessage(key, "one of the enumeration's values"));
    }
}

template <class Item, class ReadItem>
std::vector<Item> ParseCatalogueList(const nlohmann::json& json, std::string_view listKey, std::string_view catalogue,
                                     ReadItem readItem) {
    std::vector<Item> items;
    const nlohmann::json* list = FindField(json, listKey);
    if (!list || !list->is_array()) {
        Log::Error(std::string(catalogue) + ": expected an object with a \"" + std::string(listKey) + "\" list");
        return items;
    }
    for (const nlohmann::json& record : *list) {
        if (!record.is_object()) continue;
        Item item;
        readItem(record, item);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace eng
