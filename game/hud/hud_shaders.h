#pragma once
namespace eng {
class ShaderRegistry;
}

namespace vs {

// "HUD/Scroll": the image's picture repeats "_MainTex_ST".x times across its width, shifted by
// the ST's x offset, so a tile scrolls when code moves the offset (the bullet warning's lines).
// "HUD/Heat": the image as it is, with a warm glow around it that grows with "_HeatForce" (the
// pepper meter's lit icons).
void RegisterHudShaders(eng::ShaderRegistry& shaders);

}  // namespace vs
