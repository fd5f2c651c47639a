#pragma once
// The shapes an Image draws, in its local units: the whole sprite, a 9-slice, or a part of it
// revealed by a fill amount.
#include "engine/core/math.h"
#include "engine/render/uv_rect.h"
#include "engine/ui/ui_mesh.h"

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// fillOrigin per method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;  // 0..1
    bool clockwise = true;
};

void BuildSimpleGeometry(UIMesh& mesh, const Rect& rect, const UVRect& uv, Color color);
// border: left, bottom, right, top in local units; borderFraction: the same as fractions of the sprite.
void BuildSlicedGeometry(UIMesh& mesh, const Rect& rect, const Vec4& border, const UVRect& uv,
                         const Vec4& borderFraction, Color color);
void BuildFilledGeometry(UIMesh& mesh, const Rect& rect, const UVRect& uv, const FillSettings& fill, Color color);

// The largest rectangle of the sprite's aspect inside rect, placed by pivot (0..1).
Rect FitAspect(const Rect& rect, Vec2 pivot, float aspect);

}  // namespace eng
