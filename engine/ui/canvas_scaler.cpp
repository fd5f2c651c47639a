/*
 * Blends the width and height ratios into one canvas scale.
 */
#include "engine/ui/canvas_scaler.h"

namespace eng {

float CanvasScaleFactor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight) {
    // Keeps the logarithms finite and the scale above zero.
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // Ratios 1 and 2 at match 0.5 give 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace eng
