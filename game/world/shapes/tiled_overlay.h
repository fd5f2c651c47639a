#pragma once
// Draws a texture repeated over part of a sprite's frame. SDL has no texture wrapping, so the
// area is cut wherever a repeat begins; each cell maps its share of one repeat.
#include "engine/core/math.h"
#include "engine/render/uv_rect.h"

namespace eng {
class DrawContext;
class Texture;
}  // namespace eng

namespace vs {

struct SpriteFrame;

struct TiledOverlay {
    const eng::Texture* texture = nullptr;
    // The texture coordinates of one repeat.
    eng::UVRect tile;
    // Repeats across and up the whole frame (scale) and their shift in repeats (offset), as a
    // material's texture ST: (scale x, scale y, offset x, offset y).
    eng::Vec4 st{1, 1, 0, 0};
    // The part of the frame covered, in fractions: (x0, y0, x1, y1).
    eng::Vec4 area{0, 0, 1, 1};
    // World distance over which the overlay fades in from the area's edges; 0 for a hard edge.
    float fade = 0;
    eng::Color color = eng::Color::White();
};

// Nothing is drawn when a repeat is too small for the fixed cut budget (more than
// MaxCutsPerAxis - 4 repeats along an axis of the area).
inline constexpr int MaxCutsPerAxis = 48;
void DrawTiledOverlay(eng::DrawContext& draw, const SpriteFrame& frame, const TiledOverlay& overlay);

}  // namespace vs
