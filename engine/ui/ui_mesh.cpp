/*
 * Builds indexed triangles and, beside them, a quad list that describes the same shape only while
 * onlyQuads holds.
 */
#include "engine/ui/ui_mesh.h"

namespace eng {

void UIMesh::Clear() {
    vertices.clear();
    indices.clear();
    quads.clear();
    onlyQuads = true;
}

void UIMesh::AddQuad(const Rect& rect, const UVRect& uv, Color color) {
    const int base = static_cast<int>(vertices.size());
    const Quad corners = QuadFromRect(rect);
    vertices.push_back({corners[0], {uv.u0, uv.v0}, color});
    vertices.push_back({corners[1], {uv.u1, uv.v0}, color});
    vertices.push_back({corners[2], {uv.u1, uv.v1}, color});
    vertices.push_back({corners[3], {uv.u0, uv.v1}, color});
    // Two triangles share the diagonal 0-2; a second quad, with base 4, adds 4 5 6 and 4 6 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    quads.push_back({corners, uv});
}

// The caller pushes the vertices first. With firstVertex 4 and nine vertices it adds 4 5 6, 4 6 7
// and 4 7 8; fewer than three vertices add nothing.
void UIMesh::AddFan(std::size_t firstVertex) {
    onlyQuads = false;
    const int centre = static_cast<int>(firstVertex);
    for (int i = centre + 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        for (int k : {centre, i, i + 1}) indices.push_back(k);
    }
}

void UIMesh::Transform(const Affine2& m) {
    for (Vertex& v : vertices) v.position = m.Apply(v.position);
    for (TexturedQuad& q : quads) q.corners = TransformQuad(m, q.corners);
}

}  // namespace eng
