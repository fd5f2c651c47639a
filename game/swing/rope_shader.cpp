#include "game/swing/rope_shader.h"

#include <algorithm>

#include "engine/render/draw_context.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace vs {
namespace {

eng::Vec2 CentreAt(const eng::StripPoint& p) { return (p.left + p.right) * 0.5f; }

// The centre line's point at a distance from its start.
eng::Vec2 CentreAlong(const eng::LineStrip& strip, float distance) {
    for (std::size_t i = 0; i + 1 < strip.points.size(); ++i) {
        const eng::StripPoint& a = strip.points[i];
        const eng::StripPoint& b = strip.points[i + 1];
        if (distance > b.distance) continue;
        const float span = b.distance - a.distance;
        const float t = span > 0 ? (distance - a.distance) / span : 0;
        return CentreAt(a) + (CentreAt(b) - CentreAt(a)) * t;
    }
    return CentreAt(strip.points.back());
}

void DrawHead(const eng::Texture* texture, const eng::LineStrip& strip, float share, eng::Color tint,
              eng::DrawContext& draw) {
    const float length = share * strip.length;
    if (length <= 0) return;
    const eng::Vec2 tip = CentreAt(strip.points.front());
    const eng::Vec2 joint = CentreAlong(strip, length);
    const eng::Vec2 along = joint - tip;
    if (along.Length() <= 0) return;
    const float aspect = texture && texture->width() > 0
                             ? static_cast<float>(texture->height()) / static_cast<float>(texture->width())
                             : 1.0f;
    // Half the head's width towards the strip's left edge, which takes the picture's top row.
    const eng::Vec2 leftward = strip.points.front().left - strip.points.front().right;
    const eng::Vec2 half = leftward.Normalized() * (0.5f * length * aspect);
    draw.AddQuad(texture, {tip - half, joint - half, joint + half, tip + half}, {}, tint);
}

void DrawRope(const eng::ShaderInput& in, eng::DrawContext& draw) {
    if (!in.line || in.line->empty()) return;
    const float head = std::clamp(in.material.GetFloat("_HeadRange"), 0.0f, 1.0f);
    const eng::Vec4 st = in.material.GetTextureST("_BodyTex");
    const eng::Color tint = in.color * in.material.color();
    // The body's repetitions are counted over the whole rope so the texture does not stretch as
    // the head share changes.
    draw.AddStripSection(in.material.GetTexture("_BodyTex"), *in.line, {head, 1}, {st.z + st.x * head, st.z + st.x},
                         tint);
    DrawHead(in.material.GetTexture("_HeadTex"), *in.line, head, tint, draw);
}

}  // namespace

void RegisterRopeShader(eng::ShaderRegistry& shaders) { shaders.Register("Rope", DrawRope); }

}  // namespace vs
