#include "game/world/map/fallback_bullet_warnings.h"

#include <algorithm>

namespace vs {

void FallbackBulletWarnings::Add(float height, float seconds) { pending_.push_back({height, seconds}); }

std::vector<float> FallbackBulletWarnings::Advance(float seconds) {
    std::vector<float> ended;
    for (Warning& warning : pending_) {
        warning.remaining -= seconds;
        if (warning.remaining <= 0) ended.push_back(warning.height);
    }
    std::erase_if(pending_, [](const Warning& warning) { return warning.remaining <= 0; });
    return ended;
}

}  // namespace vs
