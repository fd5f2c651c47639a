/*
 * Formats a distance with two decimals, first turning NaN and infinities into 0.
 */
#include "game/ui/end_of_run/distance_figure.h"

#include <cmath>
#include <cstdio>

namespace vs {

std::string DistanceFigure(float distance) {
    if (!std::isfinite(distance)) distance = 0;
    // The longest finite float needs 44 bytes: sign, 39 digits, point, two decimals and
    // terminator.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(distance));
    return buffer;
}

}  // namespace vs
