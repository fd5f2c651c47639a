#pragma once
// The whole rectangle a sprite renderer draws, rebuilt from the pieces it hands to a shader: a
// point at fractions (fx, fy) of the sprite lies at origin + fx * across + fy * up in world space.
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/geometry.h"

namespace vs {

struct SpriteFrame {
    eng::Vec2 origin;
    eng::Vec2 across;
    eng::Vec2 up;
    // The texture coordinates of the whole sprite.
    eng::UVRect uv;

    eng::Vec2 At(float fx, float fy) const { return origin + across * fx + up * fy; }
};

// The pieces must come in the sliced order (bottom-left piece first, top-right last); empty or
// degenerate pieces give nothing.
std::optional<SpriteFrame> FrameOf(std::span<const eng::TexturedQuad> pieces);

}  // namespace vs
