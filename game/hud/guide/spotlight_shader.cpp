/*
 * Paints an image as one flat-coloured ring of triangles whose open middle is the hole.
 * DrawSpotlight takes the hole's place and size from the material at each draw, so moving or
 * closing the hole needs only new material values. RegisterSpotlightShader ties that function to
 * the shader's name.
 */
#include "game/hud/guide/spotlight_shader.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/draw_context.h"
#include "engine/render/shader.h"

namespace vs {
namespace {

constexpr int kSegments = 64;

// A ring from the hole's edge out past the rectangle's farthest corner: the rest of the screen
// the ring covers lies outside the full-screen image anyway.
void DrawSpotlight(const eng::ShaderInput& in, eng::DrawContext& draw) {
    if (in.quads.empty()) return;
    const eng::Quad& q = in.quads.front().corners;
    // Corners 0 and 2 are opposite each other, so their average is the middle.
    const eng::Vec2 middle{(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2};
    const eng::Vec4 offset = in.material.GetVector("_Center");
    const eng::Vec2 centre{middle.x + offset.x, middle.y + offset.y};
    const float inner = std::max(0.0f, in.material.GetFloat("_Radius"));
    // Keeps the ring one pixel wide even when the hole reaches past every corner.
    float outer = inner + 1;
    for (const eng::Vec2& corner : q) outer = std::max(outer, (corner - centre).Length() + 1);
    const eng::Color color = in.color * in.material.color();
    std::array<eng::Vertex, 2 * kSegments> vertices;
    std::array<int, 6 * kSegments> indices;
    for (int i = 0; i < kSegments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kSegments;
        const eng::Vec2 direction{std::cos(angle), std::sin(angle)};
        vertices[2 * i] = {centre + direction * inner, {}, color};
        vertices[2 * i + 1] = {centre + direction * outer, {}, color};
        // At i = 63 this wraps to 0, closing the ring on vertices 0 and 1.
        const int next = (i + 1) % kSegments;
        const int quad[] = {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next};
        std::copy(std::begin(quad), std::end(quad), indices.begin() + 6 * i);
    }
    draw.AddTriangles(nullptr, vertices, indices);
}

}  // namespace

void RegisterSpotlightShader(eng::ShaderRegistry& shaders) { shaders.Register("Spotlight", DrawSpotlight); }

}  // namespace vs
