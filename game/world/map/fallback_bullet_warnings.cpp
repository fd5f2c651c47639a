#include "game/world/map/fallback_bullet_warnings.h"

#include <algorithm>

namespace vs {

namespace {
// More warnings than this at once is rare; beyond it the lists grow once and keep the room.
constexpr std::size_t kUsualWarnings = 8;
}  // namespace

FallbackBulletWarnings::FallbackBulletWarnings() {
    pending_.reserve(kUsualWarnings);
    ended_.reserve(kUsualWarnings);
}

void FallbackBulletWarnings::Add(float height, float seconds) { pending_.push_back({height, seconds}); }

const std::vector<float>& FallbackBulletWarnings::Advance(float seconds) {
    ended_.clear();
    for (Warning& warning : pending_) {
        warning.remaining -= seconds;
        if (warning.remaining <= 0) ended_.push_back(warning.height);
    }
    std::erase_if(pending_, [](const Warning& warning) { return warning.remaining <= 0; });
    return ended_;
}

}  // namespace vs
