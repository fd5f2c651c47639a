#include "game/swing/rope_shader.h"

#include <algorithm>

#include "engine/render/draw_context.h"
#include "engine/render/shader.h"

namespace vs {
namespace {

void DrawRope(const eng::ShaderInput& in, eng::DrawContext& draw) {
    if (!in.line || in.line->empty()) return;
    const float head = std::clamp(in.material.GetFloat("_HeadRange"), 0.0f, 1.0f);
    const eng::Vec4 st = in.material.GetTextureST("_BodyTex");
    const eng::Color tint = in.color * in.material.color();
    // The body's repetitions are counted over the whole rope so the texture does not stretch as
    // the head share changes.
    draw.AddStripSection(in.material.GetTexture("_BodyTex"), *in.line, {head, 1}, {st.z + st.x * head, st.z + st.x},
                         tint);
    draw.AddStripSection(in.material.GetTexture("_HeadTex"), *in.line, {0, head}, {0, 1}, tint);
}

}  // namespace

void RegisterRopeShader(eng::ShaderRegistry& shaders) { shaders.Register("Rope", DrawRope); }

}  // namespace vs
