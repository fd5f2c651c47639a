/*
 * Stores layer names in one table indexed by layer number and turns names into numbers and bit
 * masks. A later Define for the same layer replaces its name, and lookups see the table as it is
 * at the time of the call.
 */
#include "engine/core/layers.h"

#include <array>

#include "engine/core/check.h"

namespace eng::Layers {
namespace {
std::array<std::string, 32>& Table() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::array<std::string, 32> table = [] {
        std::array<std::string, 32> t;
        t[0] = "Default";
        t[5] = "UI";
        return t;
    }();
    return table;
}
}  // namespace

void Define(int layer, std::string name) {
    if (!VS_CHECK(layer >= 0 && layer < 32)) return;
    Table()[static_cast<std::size_t>(layer)] = std::move(name);
}

int NameToLayer(std::string_view name) {
    const auto& t = Table();
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Unnamed slots are skipped, so an empty name gives -1 instead of the first free layer. If
        // two layers share a name, the lower number wins.
        if (!t[i].empty() && t[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& LayerToName(int layer) {
    static const std::string kNone;
    return layer >= 0 && layer < 32 ? Table()[static_cast<std::size_t>(layer)] : kNone;
}

int GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // Layers 0 and 5 give 1 | 32 = 33.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace eng::Layers
