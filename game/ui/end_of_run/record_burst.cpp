/*
 * Scales the burst from nothing to full size by the time since it was enabled, and turns its rays
 * from the first update on, both in unscaled time.
 */
#include "game/ui/end_of_run/record_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace vs {
namespace {

constexpr const char* kRays = "Rays";

}  // namespace

float RecordBurst::PopScale(float seconds) {
    const float t = std::clamp(seconds / PopSeconds, 0.0f, 1.0f);
    // Out past full size and back: an ease-out with overshoot.
    constexpr float kOvershoot = 2.2f;
    const float u = t - 1;
    // At t = 0, u is -1 and the size is 1 - 3.2 + 2.2 = 0; it peaks near 1.15 at t = 0.54 and ends
    // at exactly 1, where u is 0.
    return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

void RecordBurst::OnEnable() {
    // Switching the burst on again replays the pop from the start.
    elapsed_ = 0;
    transform().SetLocalScale({PopScale(0), PopScale(0), 1});
}

void RecordBurst::Update() {
    const float dt = scene().time().unscaledDeltaTime();
    if (elapsed_ < PopSeconds) {
        elapsed_ = std::min(PopSeconds, elapsed_ + dt);
        const float share = PopScale(elapsed_);
        transform().SetLocalScale({share, share, 1});
    }
    if (eng::Transform* rays = transform().Find(kRays)) {
        rays->SetLocalRotation(std::fmod(rays->localRotation() - RaysDegreesPerSecond * dt, 360.0f));
    }
}

}  // namespace vs
