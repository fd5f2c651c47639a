#pragma once
// The one seeded random generator the whole game draws from.
// Integer ranges exclude the upper bound; float ranges include both bounds.
#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform in [min, max); min when max <= min.
    int Range(int min, int max);
    // Uniform in [min, max] (or [max, min] when max < min).
    float Range(float min, float max);
    // Uniform in [0, 1].
    float value() { return Range(0.0f, 1.0f); }
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();

private:
    std::mt19937_64 engine_;
};

}  // namespace eng
