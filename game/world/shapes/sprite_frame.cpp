#include "game/world/shapes/sprite_frame.h"

#include <cmath>

namespace vs {

std::optional<SpriteFrame> FrameOf(std::span<const eng::TexturedQuad> pieces) {
    if (pieces.empty()) return std::nullopt;
    const eng::TexturedQuad& first = pieces.front();
    const eng::TexturedQuad& last = pieces.back();
    const eng::Vec2 origin = first.corners[0];
    // The first piece's edges give the directions; the diagonal to the last piece's far corner
    // gives the lengths along them.
    const eng::Vec2 edgeAcross = first.corners[1] - origin;
    const eng::Vec2 edgeUp = first.corners[3] - origin;
    const eng::Vec2 diagonal = last.corners[2] - origin;
    const float det = edgeAcross.x * edgeUp.y - edgeAcross.y * edgeUp.x;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float a = (diagonal.x * edgeUp.y - diagonal.y * edgeUp.x) / det;
    const float b = (edgeAcross.x * diagonal.y - edgeAcross.y * diagonal.x) / det;
    return SpriteFrame{origin, edgeAcross * a, edgeUp * b, {first.uv.u0, first.uv.v0, last.uv.u1, last.uv.v1}};
}

}  // namespace vs
