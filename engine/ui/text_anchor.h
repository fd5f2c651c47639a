#pragma once
// Where content sits inside a rectangle: the nine combinations of upper/middle/lower and
// left/centre/right.
#include "engine/core/math.h"

namespace eng {

// clang-format off
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

// 0, 0.5 or 1 across (left to right) and up (bottom to top).
constexpr Vec2 AnchorFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace eng
