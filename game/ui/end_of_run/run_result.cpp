/*
 * Works out the result window's coins and distance text, with bad numbers caught before they reach
 * a conversion.
 */
#include "game/ui/end_of_run/run_result.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace vs {

int RewardCoin(float distance, float coinConversionRate) {
    const double coins = static_cast<double>(distance) * coinConversionRate;
    // Written as a negation so that NaN, which fails every comparison, pays nothing, just like
    // zero or a negative product.
    if (!(coins > 0)) return 0;
    constexpr double kMostCoins = std::numeric_limits<int>::max();
    // Capped before the cast, since converting a double beyond the range of int is undefined.
    if (coins >= kMostCoins) return std::numeric_limits<int>::max();
    // 0.1 is not exact as a float: 100 m at 0.1 must pay 10 coins, not 11.
    constexpr double kFloatNoise = 1e-4;
    return static_cast<int>(std::ceil(coins - kFloatNoise));
}

std::string DistanceFigure(float distance) {
    if (!std::isfinite(distance)) distance = 0;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(distance));
    return buffer;
}

bool BeatsRecord(float distance, float best) { return distance > best; }

}  // namespace vs
