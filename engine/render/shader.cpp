/*
 * Maps shader names to draw routines and supplies the built-in one, which emits quads and line
 * strips through the DrawContext.
 */
#include "engine/render/shader.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/draw_context.h"

namespace eng {

namespace {
constexpr std::string_view kDefaultShader = "Sprite";
}

ShaderRegistry::ShaderRegistry() {
    Register(std::string(kDefaultShader), DrawDefaultShader);
    Register("Line", DrawDefaultShader);
}

void ShaderRegistry::Register(std::string name, ShaderRoutine routine) {
    routines_.insert_or_assign(std::move(name), std::move(routine));
}

bool ShaderRegistry::Has(std::string_view name) const {
    return routines_.find(name) != routines_.end();
}

const ShaderRoutine& ShaderRegistry::Find(std::string_view name) const {
    if (auto it = routines_.find(name); it != routines_.end()) return it->second;
    // The insert succeeds only the first time a name is seen, which limits the warning to one per
    // name.
    if (reportedUnknown_.insert(std::string(name)).second) {
        Log::Warning("unknown shader '" + std::string(name) + "', drawing with '" + std::string(kDefaultShader) + "'");
    }
    // Cannot miss: the constructor registers the default and nothing removes entries.
    return routines_.find(kDefaultShader)->second;
}

void DrawDefaultShader(const ShaderInput& input, DrawContext& draw) {
    const Color tint = input.color * input.material.color();
    for (const TexturedQuad& quad : input.quads) draw.AddQuad(input.texture, quad.corners, quad.uv, tint);
    if (input.line && !input.line->empty()) {
        const Vec4 st = input.material.GetTextureST("_MainTex");
        // The u range starts at the offset st.z and spans scale times length: scale 2, offset 0.5
        // and length 3 give 0.5 to 6.5.
        draw.AddStripSection(input.material.mainTexture(), *input.line, {0, 1},
                             {st.z, st.z + st.x * input.lineTextureLength}, tint);
    }
}

}  // namespace eng
