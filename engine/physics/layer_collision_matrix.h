#pragma once
// Which pairs of layers (0..31) ignore each other: solid colliders on such layers pass through one
// another and triggers on them report no contact. Every pair collides until told otherwise.
#include <array>
#include <cstdint>

namespace eng {

class LayerCollisionMatrix {
public:
    // Layers outside 0..31 change nothing (one log line).
    void SetIgnored(int layerA, int layerB, bool ignore);
    bool Ignores(int layerA, int layerB) const;

private:
    std::array<std::uint32_t, 32> ignored_{};
};

}  // namespace eng
