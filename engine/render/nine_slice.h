#pragma once
// 9-slice geometry: corners keep their size, edges stretch along one axis, the centre along both.
#include <array>
#include <cstddef>

#include "engine/core/math.h"
#include "engine/render/uv_rect.h"

namespace eng {

struct SlicePiece {
    Rect rect;
    UVRect uv;
};

// Cuts `target` into up to nine pieces. `border` is left, bottom, right, top in the target's units;
// when two opposite borders do not fit, both shrink in proportion. `borderFraction` is the same
// border as fractions of the source (left/right of its width, bottom/top of its height). Pieces of
// zero size are left out; returns how many were written.
std::size_t NineSlice(const Rect& target, const Vec4& border, const UVRect& uv, const Vec4& borderFraction,
                      std::array<SlicePiece, 9>& out);

}  // namespace eng
