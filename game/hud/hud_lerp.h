#pragma once
#include <algorithm>

namespace vs {

// From a to b as t runs 0 … 1; t outside that range stays at the ends.
inline float HudLerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace vs
