/*
 * Gathers triangles into shared vertex and index arrays and hands them to the sink in batches. The
 * Add methods call Begin, which flushes when the texture or blend mode changes, then append
 * vertices already mapped to target pixels and indices offset by the vertices held so far. Flush
 * submits and empties both arrays; the final batch goes out only when Flush is called after the
 * last draw.
 */
#include "engine/render/draw_context.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/render/sdl_convert.h"

namespace eng {

namespace {
// Shortest stretch of strip worth drawing, in the strip's distance units. It also keeps the
// cutting loop from making steps too small to advance.
constexpr float kMinPiece = 1e-6f;

StripPoint Lerp(const StripPoint& a, const StripPoint& b, float t) {
    return {a.left + (b.left - a.left) * t, a.right + (b.right - a.right) * t,
            a.distance + (b.distance - a.distance) * t};
}

// The strip's cross-section at a distance between two points. When both points share a distance
// the result is a, which avoids dividing by zero.
StripPoint PointAt(const StripPoint& a, const StripPoint& b, float distance) {
    const float span = b.distance - a.distance;
    return Lerp(a, b, span > 0 ? (distance - a.distance) / span : 0);
}
}  // namespace

void DrawContext::SetTransform(const Affine2& toPixels) {
    Flush();
    toPixels_ = toPixels;
}

void DrawContext::Draw(const ShaderInput& input) {
    shaders_.Find(input.material.shader())(input, *this);
}

// Must run before the caller takes vertices_.size() as its base index, since a flush here empties
// the array.
void DrawContext::Begin(const Texture* texture, BlendMode blend, std::size_t vertexCount) {
    if (texture != texture_ || blend != blend_) {
        Flush();
        texture_ = texture;
        blend_ = blend;
    }
    vertices_.reserve(vertices_.size() + vertexCount);
}

namespace {
// Split along the 1-3 diagonal: SDL 2.26's software renderer turns the other split of an
// axis-aligned textured quad into a scaled copy that can read past the texture and crash.
constexpr int kQuadIndices[] = {0, 1, 3, 1, 2, 3};
}  // namespace

void DrawContext::PushQuadIndices(int base) {
    for (int i : kQuadIndices) indices_.push_back(base + i);
}

void DrawContext::Push(const Vertex& v) {
    const Vec2 p = toPixels_.Apply(v.position);
    // With u and v clamped to 0..1, a texture cannot repeat through larger coordinates;
    // AddStripSection cuts the strip into pieces instead.
    vertices_.push_back(
        {{p.x, p.y}, ToSdlColor(v.color), {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}});
}

void DrawContext::AddQuad(const Texture* texture, const Quad& corners, const UVRect& uv, Color color, BlendMode blend) {
    Begin(texture, blend, 4);
    const int base = static_cast<int>(vertices_.size());
    Push({corners[0], {uv.u0, uv.v0}, color});
    Push({corners[1], {uv.u1, uv.v0}, color});
    Push({corners[2], {uv.u1, uv.v1}, color});
    Push({corners[3], {uv.u0, uv.v1}, color});
    PushQuadIndices(base);
}

void DrawContext::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               BlendMode blend) {
    const int count = static_cast<int>(vertices.size());
    // Every index is checked before Begin, so a rejected draw leaves the pending batch untouched.
    for (int i : indices) {
        if (i < 0 || i >= count) {
            Log::Error("AddTriangles: index " + std::to_string(i) + " outside " + std::to_string(count) +
                       " vertices; draw skipped");
            return;
        }
    }
    Begin(texture, blend, vertices.size());
    const int base = static_cast<int>(vertices_.size());
    for (const Vertex& v : vertices) Push(v);
    // Only whole triples are copied; one or two left-over indices are dropped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) indices_.push_back(base + indices[i + k]);
    }
}

void DrawContext::PushStripQuad(const StripPoint& a, const StripPoint& b, float ua, float ub, Color color) {
    const int base = static_cast<int>(vertices_.size());
    Push({a.left, {ua, 0}, color});
    Push({a.right, {ua, 1}, color});
    Push({b.right, {ub, 1}, color});
    Push({b.left, {ub, 0}, color});
    PushQuadIndices(base);
}

void DrawContext::AddStripSection(const Texture* texture, const LineStrip& strip, Interval along, Interval u,
                                  Color color, BlendMode blend) {
    if (strip.empty() || strip.length <= 0) return;
    if (along.from > along.to) {
        // Swapping both intervals keeps each end of the section paired with its u: along 1..0 with
        // u 0..1 becomes along 0..1 with u 1..0.
        std::swap(along.from, along.to);
        std::swap(u.from, u.to);
    }
    const float start = std::clamp(along.from, 0.0f, 1.0f) * strip.length;
    const float end = std::clamp(along.to, 0.0f, 1.0f) * strip.length;
    if (end - start <= kMinPiece) return;
    Begin(texture, blend, 4);
    // start and end are already clamped, so the full u range is spread over the part that lies on
    // the strip.
    const float uPerDistance = (u.to - u.from) / (end - start);
    auto uAt = [&](float distance) { return u.from + (distance - start) * uPerDistance; };
    const float direction = u.to >= u.from ? 1.0f : -1.0f;

    for (std::size_t i = 0; i + 1 < strip.points.size(); ++i) {
        const StripPoint& a = strip.points[i];
        const StripPoint& b = strip.points[i + 1];
        // The overlap of this segment with the section. A segment wholly outside gives e below s
        // and is skipped.
        const float s = std::max(start, a.distance), e = std::min(end, b.distance);
        if (e - s <= kMinPiece) continue;
        // Walk the piece, cutting where u crosses a whole number so each cut samples one repeat.
        float from = s;
        while (e - from > kMinPiece) {
            const float uFrom = uAt(from);
            float to = e;
            if (texture && uPerDistance != 0) {
                // Both forms step strictly past the current u, so a piece starting on a whole
                // number is not cut there again: from 1, rising u aims for 2 and falling u for 0.
                const float nextWhole = direction > 0 ? std::floor(uFrom) + 1 : std::ceil(uFrom) - 1;
                const float cut = start + (nextWhole - u.from) / uPerDistance;
                if (cut > from + kMinPiece && cut < e - kMinPiece) to = cut;
            }
            const float uTo = uAt(to);
            // The middle of the piece chooses the repeat, because its ends may lie on whole
            // numbers. For u 1..2 the middle is 1.5 and the tile 1, so the piece samples 0..1.
            const float tile = texture ? std::floor(0.5f * (uFrom + uTo)) : 0.0f;
            PushStripQuad(PointAt(a, b, from), PointAt(a, b, to), uFrom - tile, uTo - tile, color);
            from = to;
        }
    }
}

void DrawContext::Flush() {
    if (indices_.empty()) return;
    // The sink receives views of these arrays, which are emptied just below, so it must use or
    // copy the data before Submit returns.
    sink_.Submit(texture_, blend_, vertices_, indices_);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

}  // namespace eng
