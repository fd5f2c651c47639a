#include "game/hud/hud_shaders.h"

#include <cmath>

#include "engine/render/draw_context.h"
#include "engine/render/shader.h"

namespace vs {
namespace {

eng::Vec2 Lerp(eng::Vec2 a, eng::Vec2 b, float t) { return a + (b - a) * t; }

// A material's tiling comes from data: more repeats than this across one image are a mistake.
constexpr float kMostRepeats = 256;

// The quad's picture repeated `repeats` times from left to right, starting `offset` into a repeat;
// cut where a repeat ends, since the renderer cannot wrap texture coordinates. The cuts are
// counted in whole repeats, so each piece ends strictly after it starts.
void DrawTiled(const eng::Texture* texture, const eng::TexturedQuad& quad, float repeats, float offset,
               eng::Color color, eng::DrawContext& draw) {
    if (!(repeats > 0) || !std::isfinite(offset)) return;
    repeats = std::min(repeats, kMostRepeats);
    const eng::Quad& c = quad.corners;  // bottom-left, bottom-right, top-right, top-left
    const eng::UVRect& uv = quad.uv;
    const float end = offset + repeats;
    for (float tile = offset; tile < end;) {
        const float whole = std::floor(tile);
        const float next = std::min(end, whole + 1);
        const float from = (tile - offset) / repeats, to = (next - offset) / repeats;
        const eng::UVRect piece{uv.u0 + (uv.u1 - uv.u0) * (tile - whole), uv.v0,
                                uv.u0 + (uv.u1 - uv.u0) * (next - whole), uv.v1};
        draw.AddQuad(texture, {Lerp(c[0], c[1], from), Lerp(c[0], c[1], to), Lerp(c[3], c[2], to), Lerp(c[3], c[2], from)},
                     piece, color);
        tile = next;
    }
}

void DrawScroll(const eng::ShaderInput& in, eng::DrawContext& draw) {
    const eng::Vec4 st = in.material.GetTextureST("_MainTex");
    const float offset = st.z - std::floor(st.z);
    for (const eng::TexturedQuad& quad : in.quads) DrawTiled(in.texture, quad, st.x, offset, in.color, draw);
}

// The glow is the picture again, additive, larger about its centre and tinted warm.
constexpr float kGlowGrowthPerHeat = 2.5f;
constexpr float kGlowAlphaPerHeat = 6;
constexpr eng::Color kGlowTint{1, 0.55f, 0.15f, 1};

void DrawHeat(const eng::ShaderInput& in, eng::DrawContext& draw) {
    const float heat = std::max(0.0f, in.material.GetFloat("_HeatForce"));
    for (const eng::TexturedQuad& quad : in.quads) draw.AddQuad(in.texture, quad.corners, quad.uv, in.color);
    if (heat <= 0) return;
    const float grow = 1 + heat * kGlowGrowthPerHeat;
    eng::Color glow = kGlowTint;
    glow.a = std::min(1.0f, heat * kGlowAlphaPerHeat) * in.color.a;
    for (const eng::TexturedQuad& quad : in.quads) {
        const eng::Vec2 centre = (quad.corners[0] + quad.corners[2]) * 0.5f;
        eng::Quad larger;
        for (std::size_t i = 0; i < larger.size(); ++i) larger[i] = centre + (quad.corners[i] - centre) * grow;
        draw.AddQuad(in.texture, larger, quad.uv, glow, eng::BlendMode::Additive);
    }
}

}  // namespace

void RegisterHudShaders(eng::ShaderRegistry& shaders) {
    shaders.Register("HUD/Scroll", DrawScroll);
    shaders.Register("HUD/Heat", DrawHeat);
}

}  // namespace vs
