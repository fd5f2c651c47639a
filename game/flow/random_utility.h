#pragma once
#include <vector>

#include "engine/core/random.h"

namespace vs::RandomUtility {

// Splits `total` into random gaps and returns their cumulative positions. The count is minSegment
// when both bounds agree, else drawn from [minSegment, maxSegment). Each gap lies between min and
// min(max, what is left / gaps to go), so the last position need not reach total.
std::vector<float> GetSegmentValue(eng::Random& random, float total, int minSegment, int maxSegment, float min,
                                   float max);

}  // namespace vs::RandomUtility
