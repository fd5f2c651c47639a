#pragma once
// Triangles of one UI graphic, in the element's local units; kept by the graphic and refilled
// every frame without allocating once the buffers have grown.
#include <vector>

#include "engine/render/geometry.h"

namespace eng {

struct UIMesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // The same geometry as quads, for shaders, while every piece is an axis-aligned quad.
    std::vector<TexturedQuad> quads;
    bool onlyQuads = true;

    void Clear();
    void AddQuad(const Rect& rect, const UVRect& uv, Color color);
    // A triangle fan around vertices.front() through the rest, in order.
    void AddFan(std::size_t firstVertex);
    void Transform(const Affine2& m);
};

}  // namespace eng
