/*
 * Eases a value towards a target like a critically damped spring. The caller keeps the velocity
 * between calls, and each step updates it.
 */
#include "engine/ui/smooth_damp.h"

#include <algorithm>

namespace eng {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), accurate enough for small steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

}  // namespace eng
