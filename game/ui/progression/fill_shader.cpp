/*
 * Draws the quads of an image filled from the bottom up to a share set by the material's _Range,
 * as the shader named UI/Fill.
 */
#include "game/ui/progression/fill_shader.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_context.h"
#include "engine/render/shader.h"

namespace vs {
namespace {

eng::Vec2 Lerp(eng::Vec2 a, eng::Vec2 b, float t) {
    return a + (b - a) * t;
}

void DrawFill(const eng::ShaderInput& in, eng::DrawContext& draw) {
    const float edge = in.material.GetFloat("_Range", 1);
    // NaN would pass through both the clamp and the zero test below.
    if (!std::isfinite(edge)) return;
    // Maps -1..1 onto 0..1: an edge of 0 fills half, and the default of 1 fills all.
    const float share = std::clamp((edge + 1) / 2, 0.0f, 1.0f);
    if (share <= 0) return;
    const eng::Color color = in.color * in.material.color();
    for (const eng::TexturedQuad& quad : in.quads) {
        const eng::Quad& c = quad.corners;  // bottom-left, bottom-right, top-right, top-left
        // The corners and the texture are cut at the same share, so the picture is cropped, not
        // squashed.
        draw.AddQuad(in.texture, {c[0], c[1], Lerp(c[1], c[2], share), Lerp(c[0], c[3], share)},
                     quad.uv.Sub(0, 0, 1, share), color);
    }
}

}  // namespace

void RegisterFillShader(eng::ShaderRegistry& shaders) {
    shaders.Register("UI/Fill", DrawFill);
}

}  // namespace vs
