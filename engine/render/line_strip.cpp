/*
 * Widens a centre line into left and right edge points in two passes over one output buffer. The
 * first pass stores the distinct centre points and the running length; the second replaces each
 * centre with its two edges, which needs the finished total length to interpolate the width.
 */
#include "engine/render/line_strip.h"

namespace eng {

namespace {
constexpr float kSamePointDistance = 1e-5f;

Vec2 LeftNormal(Vec2 direction) {
    return {-direction.y, direction.x};
}

// The offset direction at a joint and how far along it the edge sits, in half widths.
struct Joint {
    Vec2 normal;
    float scale;
};

// The edge must move 1 / cos(half the turn) half widths along the mitre for the strip to keep its
// width. A right-angle turn gives 1 / 0.707 = 1.41; turns sharper than 120 degrees are cut off at
// kMitreLimit.
Joint JointAt(Vec2 incoming, Vec2 outgoing) {
    const Vec2 nIn = LeftNormal(incoming), nOut = LeftNormal(outgoing);
    const Vec2 sum = nIn + nOut;
    if (sum.SqrLength() < 1e-8f) return {nIn, 1};  // the line turns straight back
    const Vec2 mitre = sum.Normalized();
    const float cosHalf = Vec2::Dot(mitre, nIn);
    return {mitre, std::min(1.0f / std::max(cosHalf, 1e-4f), kMitreLimit)};
}
}  // namespace

void BuildLineStrip(std::span<const Vec2> centre, float startWidth, float endWidth, LineStrip& out) {
    out.points.clear();
    out.length = 0;
    // First the distinct centre points and their distances (the centre waits in `left`).
    for (const Vec2& p : centre) {
        if (!out.points.empty()) {
            const float step = Vec2::Distance(out.points.back().left, p);
            // Compares with the last point kept, so a run of tiny steps still yields a point once
            // it has moved far enough.
            if (step < kSamePointDistance) continue;
            out.length += step;
        }
        out.points.push_back({p, p, out.length});
    }
    if (out.points.size() < 2) {
        out.points.clear();
        out.length = 0;
        return;
    }
    const std::size_t last = out.points.size() - 1;
    Vec2 previous;
    for (std::size_t i = 0; i <= last; ++i) {
        StripPoint& point = out.points[i];
        const Vec2 c = point.left;
        const Vec2 incoming = i > 0 ? (c - previous).Normalized() : Vec2{};
        const Vec2 outgoing = i < last ? (out.points[i + 1].left - c).Normalized() : Vec2{};
        const Joint joint = i == 0      ? Joint{LeftNormal(outgoing), 1}
                            : i == last ? Joint{LeftNormal(incoming), 1}
                                        : JointAt(incoming, outgoing);
        const float t = point.distance / out.length;
        const float half = 0.5f * (startWidth + (endWidth - startWidth) * t) * joint.scale;
        point.left = c + joint.normal * half;
        point.right = c - joint.normal * half;
        // point.left now holds an edge, so the untouched centre is carried over for the next
        // point's incoming direction.
        previous = c;
    }
}

}  // namespace eng
