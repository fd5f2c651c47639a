/*
 * Computes one scale for both axes from the tighter of the two, capped at the designed scale; an
 * empty logo or view gives 0.
 */
#include "game/flow/logo_fit.h"

#include <algorithm>

namespace vs {

float LogoFitScale(eng::Vec2 logoSize, eng::Vec2 viewSize, float designScale) {
    if (logoSize.x <= 0 || logoSize.y <= 0 || viewSize.x <= 0 || viewSize.y <= 0) return 0;
    const float fit = kLogoViewShare * std::min(viewSize.x / logoSize.x, viewSize.y / logoSize.y);
    return std::min(designScale, fit);
}

}  // namespace vs
