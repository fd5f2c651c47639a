#pragma once
// How much a canvas is scaled to keep its reference resolution on a screen of another size.
#include "engine/core/math.h"

namespace eng {

// matchWidthOrHeight 0 fits the reference width, 1 the reference height; values between blend
// the two ratios in log space, so halfway between a 2x and a 0.5x fit is 1x, not 1.25x.
float CanvasScaleFactor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight);

}  // namespace eng
