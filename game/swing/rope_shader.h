#pragma once
namespace eng {
class ShaderRegistry;
}

namespace vs {

// The "Rope" shader: the body texture repeats along the line by "_BodyTex_ST", and the head
// texture covers the share "_HeadRange" at the anchor end (the line's start).
void RegisterRopeShader(eng::ShaderRegistry& shaders);

}  // namespace vs
