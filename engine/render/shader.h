#pragma once
// Shaders are C++ draw routines registered by name. A routine receives what a renderer wants drawn
// (sprite pieces or a line strip), the renderer's material and a DrawContext, and emits textured
// triangles through the context. A rope shader, for example:
//
//   void DrawRope(const ShaderInput& in, DrawContext& draw) {
//       if (!in.line) return;
//       const float head = std::clamp(in.material.GetFloat("_HeadRange"), 0.0f, 1.0f);
//       const Vec4 st = in.material.GetTextureST("_BodyTex");
//       draw.AddStripSection(in.material.GetTexture("_BodyTex"), *in.line, {0, 1 - head},
//                            {st.z, st.z + st.x * (1 - head)}, in.color);
//       draw.AddStripSection(in.material.GetTexture("_HeadTex"), *in.line, {1 - head, 1}, {0, 1}, in.color);
//   }
//   renderer.shaders().Register("Rope", DrawRope);
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/math.h"
#include "engine/render/geometry.h"
#include "engine/render/line_strip.h"
#include "engine/render/material.h"

namespace eng {

class DrawContext;

struct ShaderInput {
    const Material& material;
    // The renderer's own texture (the sprite's, the text's); null for lines and solid shapes.
    const Texture* texture = nullptr;
    // The renderer's tint; a shader may multiply in the material's own colour.
    Color color = Color::White();
    // Sprite pieces: one, or up to nine when sliced. Empty for lines.
    std::span<const TexturedQuad> quads = {};
    // Line renderers: the widened line, and the texture u that its far end reaches before any ST
    // (1 when the texture stretches over the line, its length in world units when it tiles).
    const LineStrip* line = nullptr;
    float lineTextureLength = 1;
};

using ShaderRoutine = std::function<void(const ShaderInput&, DrawContext&)>;

class ShaderRegistry {
public:
    // Starts with the built-in "Sprite" (the default) and "Line" shaders.
    ShaderRegistry();
    // Replaces any routine of the same name.
    void Register(std::string name, ShaderRoutine routine);
    bool Has(std::string_view name) const;
    // The routine of that name; an unknown name logs once and gives the "Sprite" routine.
    const ShaderRoutine& Find(std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, ShaderRoutine, NameHash, std::equal_to<>> routines_;
    mutable std::unordered_set<std::string, NameHash, std::equal_to<>> reportedUnknown_;
};

// The built-in routine: tinted sprite pieces with the renderer's texture, and lines with the
// material's "_MainTex" (solid when unset) and its ST. Both tints multiply the material's "_Color".
void DrawDefaultShader(const ShaderInput& input, DrawContext& draw);

}  // namespace eng
