/*
 * Turns a rectangle and its texture coordinates into triangles appended to a UIMesh. Plain and
 * sliced shapes become quads; a fill either trims one quad along an axis or builds a triangle fan
 * around the centre. The fan is worked out on a square from -1 to 1 and then mapped to position
 * and texture together, so the sprite is revealed in place rather than squeezed. FitAspect touches
 * no mesh and only computes a rectangle.
 */
#include "engine/ui/image_geometry.h"

#include <array>
#include <cmath>

#include "engine/render/nine_slice.h"

namespace eng {

namespace {

// Maps the unit square [-1, 1]² onto the rectangle and its texture.
struct SquareMap {
    // Held by reference, so a map must not outlive the rectangle and UVs it was built from.
    const Rect& rect;
    const UVRect& uv;
    Vertex At(Vec2 p, Color color) const {
        const float fx = (p.x + 1) * 0.5f, fy = (p.y + 1) * 0.5f;
        return {{rect.x + rect.width * fx, rect.y + rect.height * fy},
                {uv.u0 + (uv.u1 - uv.u0) * fx, uv.v0 + (uv.v1 - uv.v0) * fy},
                color};
    }
};

// Where a ray from the centre at `degrees` leaves the unit square.
Vec2 SquareEdgePoint(float degrees) {
    const float r = degrees * kDeg2Rad;
    const Vec2 d{std::cos(r), std::sin(r)};
    // Dividing by the larger component pushes the point out to the square's edge: 45 degrees gives
    // (0.707, 0.707), then (1, 1). That component is at least about 0.707, so the divisor is never
    // zero.
    return d / std::max(std::fabs(d.x), std::fabs(d.y));
}

void BuildRadial(UIMesh& mesh, const Rect& rect, const UVRect& uv, const FillSettings& fill, Color color) {
    static constexpr float kStartDegrees[] = {-90, 0, 90, 180};
    const float start = kStartDegrees[std::clamp(fill.origin, 0, 3)];
    const float sweep = 360 * std::clamp(fill.amount, 0.0f, 1.0f) * (fill.clockwise ? -1.0f : 1.0f);
    const SquareMap map{rect, uv};
    const std::size_t first = mesh.vertices.size();
    mesh.vertices.push_back(map.At({0, 0}, color));
    mesh.vertices.push_back(map.At(SquareEdgePoint(start), color));
    // The corners the sweep passes lie at 45 + 90k degrees.
    const float step = sweep < 0 ? -90.0f : 90.0f;
    // First corner past the start in the sweep's direction. Origin 2, clockwise, amount 0.5: start
    // 90, sweep -180, corner 45; the loop adds 45 and -45 and stops before -135, as the end is
    // -90.
    float corner = 45 + 90 * (sweep < 0 ? std::floor((start - 45) / 90) : std::ceil((start - 45) / 90));
    if (corner == start) corner += step;
    // Strict comparison, so a corner that falls exactly on the end is added once, by the push
    // after the loop.
    for (; sweep < 0 ? corner > start + sweep : corner < start + sweep; corner += step) {
        mesh.vertices.push_back(map.At(SquareEdgePoint(corner), color));
    }
    mesh.vertices.push_back(map.At(SquareEdgePoint(start + sweep), color));
    mesh.AddFan(first);
}

}  // namespace

void BuildSimpleGeometry(UIMesh& mesh, const Rect& rect, const UVRect& uv, Color color) {
    mesh.AddQuad(rect, uv, color);
}

void BuildSlicedGeometry(UIMesh& mesh, const Rect& rect, const Vec4& border, const UVRect& uv,
                         const Vec4& borderFraction, Color color) {
    std::array<SlicePiece, 9> pieces;
    const std::size_t count = NineSlice(rect, border, uv, borderFraction, pieces);
    for (std::size_t i = 0; i < count; ++i) mesh.AddQuad(pieces[i].rect, pieces[i].uv, color);
}

void BuildFilledGeometry(UIMesh& mesh, const Rect& rect, const UVRect& uv, const FillSettings& fill, Color color) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    switch (fill.method) {
        case FillMethod::Horizontal: {
            // With origin 1 and amount 0.25, from is 0.75: the quad and its UVs both cover the
            // last quarter.
            const float from = fill.origin == 1 ? 1 - amount : 0;
            mesh.AddQuad({rect.x + rect.width * from, rect.y, rect.width * amount, rect.height},
                         uv.Sub(from, 0, from + amount, 1), color);
            return;
        }
        case FillMethod::Vertical: {
            const float from = fill.origin == 1 ? 1 - amount : 0;
            mesh.AddQuad({rect.x, rect.y + rect.height * from, rect.width, rect.height * amount},
                         uv.Sub(0, from, 1, from + amount), color);
            return;
        }
        case FillMethod::Radial360:
            if (amount >= 1) {
                mesh.AddQuad(rect, uv, color);
            } else {
                BuildRadial(mesh, rect, uv, fill, color);
            }
            return;
    }
}

Rect FitAspect(const Rect& rect, Vec2 pivot, float aspect) {
    // Returned unchanged, which also keeps the divisions below from dividing by zero.
    if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    Rect out = rect;
    if (rect.width / rect.height > aspect) {
        // Too wide, so the height stays: 200x100 at aspect 1 becomes 100x100, moved right by 50
        // with pivot.x 0.5.
        out.width = rect.height * aspect;
        out.x += (rect.width - out.width) * pivot.x;
    } else {
        out.height = rect.width / aspect;
        out.y += (rect.height - out.height) * pivot.y;
    }
    return out;
}

}  // namespace eng
