/*
 * Samples tracks and maps a state's playing time into the clip.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AnimValue Lerp(const AnimValue& a, const AnimValue& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

AnimValue AnimTrack::Evaluate(float time) const {
    // Finds the first key strictly later than time, so a time exactly on a key takes that key's
    // value. It also keeps span above zero: from.time <= time < next->time.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimKey& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const AnimKey& from = *(next - 1);
    if (from.interpolation == KeyInterpolation::Step) return from.value;
    const float span = next->time - from.time;
    return Lerp(from.value, next->value, (time - from.time) / span);
}

float AnimationClip::ClipTime(float stateTime) const {
    if (length_ <= 0) return 0;
    if (!loop_) return std::clamp(stateTime, 0.0f, length_);
    const float wrapped = std::fmod(stateTime, length_);
    // fmod keeps the sign: with length 0.5, -0.1 stays -0.1 and becomes 0.4 here.
    return wrapped < 0 ? wrapped + length_ : wrapped;
}

}  // namespace eng
