#pragma once
namespace eng {
class ShaderRegistry;
}

namespace vs {

// The "Rope" shader: the body texture repeats along the line by "_BodyTex_ST", and the head
// texture covers the share "_HeadRange" at the anchor end (the line's start). The head keeps its
// picture's shape: as long as its share and as wide as that length gives, so a hook or a claw may
// stand out wider than the line; its picture's left edge is the tip at the anchor.
void RegisterRopeShader(eng::ShaderRegistry& shaders);

}  // namespace vs
