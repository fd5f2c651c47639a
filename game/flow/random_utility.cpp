/*
 * Walks through total gap by gap, capping each gap by an even share of what is left.
 */
#include "game/flow/random_utility.h"

#include <algorithm>

namespace vs::RandomUtility {

std::vector<float> GetSegmentValue(eng::Random& random, float total, int minSegment, int maxSegment, float min,
                                   float max) {
    const int n = minSegment == maxSegment ? minSegment : random.Range(minSegment, maxSegment);
    std::vector<float> positions;
    // A negative count would turn into a huge size here; the loop below simply does not run for
    // it.
    positions.reserve(static_cast<std::size_t>(std::max(n, 0)));
    float remaining = total;
    for (int i = 0; i < n; ++i) {
        // With 100 left and 4 gaps to go the share is 25; after a gap of 10 it is 90 / 3 = 30.
        const float gap = random.Range(min, std::min(max, remaining / static_cast<float>(n - i)));
        positions.push_back(total - remaining + gap);
        remaining -= gap;
    }
    return positions;
}

}  // namespace vs::RandomUtility
