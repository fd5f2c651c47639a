/*
 * Cuts a rectangle into a 3 x 3 grid by computing four cut positions per axis, once in the target
 * and once as fractions of the source, and pairing the cells. Rows run from the bottom up.
 */
#include "engine/render/nine_slice.h"

namespace eng {

namespace {
// Shrinks a pair of opposite borders in proportion when they do not fit the span.
void FitPair(float span, float& low, float& high) {
    // Borders 30 and 10 on a span of 20 give k = 0.5, so they become 15 and 5 and the middle has
    // no size left.
    const float total = low + high;
    if (total > span && total > 0) {
        const float k = span / total;
        low *= k;
        high *= k;
    }
}
}  // namespace

std::size_t NineSlice(const Rect& target, const Vec4& border, const UVRect& uv, const Vec4& borderFraction,
                      std::array<SlicePiece, 9>& out) {
    float left = std::max(border.x, 0.0f), bottom = std::max(border.y, 0.0f);
    float right = std::max(border.z, 0.0f), top = std::max(border.w, 0.0f);
    FitPair(target.width, left, right);
    FitPair(target.height, bottom, top);
    const float xs[4] = {target.x, target.x + left, target.xMax() - right, target.xMax()};
    const float ys[4] = {target.y, target.y + bottom, target.yMax() - top, target.yMax()};
    const float fx[4] = {0, borderFraction.x, 1 - borderFraction.z, 1};
    const float fy[4] = {0, borderFraction.y, 1 - borderFraction.w, 1};
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            if (w <= 0 || h <= 0) continue;
            // The source fractions ignore any shrinking above, so a squeezed corner still shows
            // its whole artwork.
            out[count++] = {{xs[col], ys[row], w, h}, uv.Sub(fx[col], fy[row], fx[col + 1], fy[row + 1])};
        }
    }
    return count;
}

}  // namespace eng
