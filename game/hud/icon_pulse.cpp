/*
 * Swells and shrinks its object in a smooth loop while enabled.
 */
#include "game/hud/icon_pulse.h"

#include <cmath>
#include <numbers>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace vs {

void IconPulse::OnEnable() { elapsed_ = 0; }

// Stopping mid-beat would otherwise leave the icon enlarged.
void IconPulse::OnDisable() { transform().SetLocalScale({1, 1, 1}); }

void IconPulse::Update() {
    elapsed_ += scene().time().unscaledDeltaTime();
    // Runs from 0 to 1 and back every 0.4 s; at 0.2 s the scale peaks at 1.12.
    const float beat = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * kBeatsPerSecond * elapsed_);
    const float scale = 1 + kSwell * beat;
    transform().SetLocalScale({scale, scale, 1});
}

}  // namespace vs
