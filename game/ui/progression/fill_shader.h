#pragma once
namespace eng {
class ShaderRegistry;
}

namespace vs {

// "UI/Fill": the image revealed from its bottom up to an edge at "_Range", the edge's height
// above the image's middle as a share of half its height: -1 shows nothing, 0 the lower half, 1
// (or no "_Range" at all) the whole image. Each piece of a sliced image is revealed on its own.
void RegisterFillShader(eng::ShaderRegistry& shaders);

}  // namespace vs
