/*
 * Maps a run's distance to a segment of the GameParameter table and to a pursuer speed; segment n
 * lies between entries n-1 and n.
 */
#include "game/flow/distance_segments.h"

#include <algorithm>

#include "game/flow/game_parameter.h"

namespace vs {

float SegmentRate(float x, int segment) {
    const auto& table = GameParameter::distanceSegment;
    const int index = std::clamp(segment, 1, LastSegment());
    const float start = table[index - 1];
    const float length = table[index] - start;
    if (length <= 0) return 0;
    return std::max(0.0f, (x - start) / length);
}

int LastSegment() { return static_cast<int>(GameParameter::distanceSegment.size()) - 1; }

// A large jump in distance can pass several segments in one call.
int SegmentReached(int segment, float distance) {
    while (segment < LastSegment() && SegmentRate(distance, segment) >= 1) ++segment;
    return segment;
}

float PursuerSpeedIn(int segment) {
    // Segments 1 and 2 both give index 1; segment 3 gives 2.
    const int index = std::clamp(segment - 1, 1, LastSegment());
    return GameParameter::distanceSegmentSpeed[static_cast<std::size_t>(index)];
}

}  // namespace vs
