/*
 * Stores one 32-bit row per layer, with a set bit for each layer it ignores, and writes both rows
 * so that the order of a pair never matters.
 */
#include "engine/physics/layer_collision_matrix.h"

#include <string>

#include "engine/core/log.h"

namespace eng {
namespace {
bool IsLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

void LayerCollisionMatrix::SetIgnored(int layerA, int layerB, bool ignore) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        Log::Warning("Physics2D: cannot ignore collisions between layers " + std::to_string(layerA) + " and " +
                     std::to_string(layerB) + ": layers are 0..31");
        return;
    }
    const auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    // Ignoring 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
    ignored_[a] = ignore ? ignored_[a] | bitB : ignored_[a] & ~bitB;
    ignored_[b] = ignore ? ignored_[b] | bitA : ignored_[b] & ~bitA;
}

bool LayerCollisionMatrix::Ignores(int layerA, int layerB) const {
    // Layers out of range count as colliding, and the shift below stays within 0..31.
    if (!IsLayer(layerA) || !IsLayer(layerB)) return false;
    return (ignored_[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

}  // namespace eng
