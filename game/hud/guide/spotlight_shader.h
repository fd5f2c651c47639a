#pragma once
// "Spotlight": the image's colour over its whole rectangle except a round hole. The material's
// "_Center" (x, y) places the hole in screen pixels from the rectangle's centre and "_Radius" is
// its radius in pixels.
namespace eng {
class ShaderRegistry;
}

namespace vs {

void RegisterSpotlightShader(eng::ShaderRegistry& shaders);

}  // namespace vs
