#pragma once
// The scenery's shaders:
// - "Speckle": the sprite as usual, then each mask its material has ("_SpeckleMask" bark
//   speckles, "_CircleMask" moss spots) repeated over it by the mask's texture ST, so shifting the
//   offset makes each piece look a little different. Per mask "<mask>Color" tints it, "<mask>Area"
//   (x0, y0, x1, y1 as fractions of the sprite) keeps it inside the solid part of the picture and
//   "<mask>Fade" (world units) softens that area's edges.
// - "Tiled": the sprite repeated over its drawn rectangle by "_MainTex" ST instead of stretched
//   (a tower's storeys).
namespace eng {
class ShaderRegistry;
}

namespace vs {

void RegisterSceneryShaders(eng::ShaderRegistry& shaders);

}  // namespace vs
