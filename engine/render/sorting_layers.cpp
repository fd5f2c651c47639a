/*
 * Keeps one process-wide table of layer names, whose positions serve as sort keys, and a revision
 * that tells callers when cached positions are out of date.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"

namespace eng::SortingLayers {

namespace {
struct Table {
    std::vector<std::string> names{"Background", "Default", "Foreground", "Effect"};
    int revision = 0;
    std::unordered_set<std::string> reported;
};
Table& Get() {
    // Created on first call, so it is ready even during static initialisation elsewhere.
    static Table table;
    return table;
}
}  // namespace

void SetOrder(std::vector<std::string> names) {
    Table& t = Get();
    t.names = std::move(names);
    ++t.revision;
}

const std::vector<std::string>& Order() {
    return Get().names;
}

int IndexOf(std::string_view name) {
    Table& t = Get();
    auto it = std::find(t.names.begin(), t.names.end(), name);
    if (it != t.names.end()) return static_cast<int>(it - t.names.begin());
    if (t.reported.insert(std::string(name)).second) {
        Log::Warning("unknown sorting layer '" + std::string(name) + "', using 'Default'");
    }
    auto fallback = std::find(t.names.begin(), t.names.end(), "Default");
    // If the project's order has no "Default" either, unknown names share the first position, 0.
    return fallback != t.names.end() ? static_cast<int>(fallback - t.names.begin()) : 0;
}

int Revision() {
    return Get().revision;
}

}  // namespace eng::SortingLayers
