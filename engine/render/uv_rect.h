#pragma once
// Texture coordinates of an axis-aligned piece: (u0, v0) is its bottom-left corner and (u1, v1)
// its top-right one, in SDL's texture space (0..1, v = 0 is the top row of the image).
namespace eng {

struct UVRect {
    float u0 = 0, v0 = 1, u1 = 1, v1 = 0;
    constexpr bool operator==(const UVRect&) const = default;
    // The part of this rectangle between the fractions fx0..fx1 across and fy0..fy1 up.
    constexpr UVRect Sub(float fx0, float fy0, float fx1, float fy1) const {
        return {u0 + (u1 - u0) * fx0, v0 + (v1 - v0) * fy0, u0 + (u1 - u0) * fx1, v0 + (v1 - v0) * fy1};
    }
};

}  // namespace eng
