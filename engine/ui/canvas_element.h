#pragma once
// One graphic of a canvas as the drawing and the pointer see it this frame.
#include "engine/core/math.h"

namespace eng {

class Graphic;

struct CanvasElement {
    Graphic* graphic = nullptr;
    float alpha = 1;             // product of the canvas groups above
    bool blocksRaycasts = true;  // false when a canvas group above lets the pointer through
    bool drawn = true;           // false for a mask's hidden graphic, which only clips
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
};

}  // namespace eng
