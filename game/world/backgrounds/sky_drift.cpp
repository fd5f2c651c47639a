/*
 * Moves the object along its local x in real time and wraps it into the range from -span/2 to
 * span/2.
 */
#include "game/world/backgrounds/sky_drift.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace vs {

void SkyDrift::Update() {
    if (span <= 0) return;
    eng::Vec3 p = transform().localPosition();
    const float half = span / 2;
    p.x += speed * scene().time().unscaledDeltaTime();
    // Works in both directions: with span 16, 8.5 becomes -7.5 and -8.5 becomes 7.5.
    p.x -= span * std::floor((p.x + half) / span);
    transform().SetLocalPosition(p);
}

}  // namespace vs
