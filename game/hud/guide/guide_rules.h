#pragma once
// The moments the guided run waits for, as plain tests of the swing's state.
#include "engine/core/math.h"

namespace vs {

// High on the forward swing and still fast: the moment to let go. Angle from straight down below
// the anchor between 1 and 1.25 radians, speed above 0.22 units per step, on the right half.
bool ReadyToLetGo(eng::Vec2 player, eng::Vec2 anchor, eng::Vec2 velocity, bool onRightHalf);
// Falling (not rising) and not above y 15: when the tutorial looks ahead for something to hook.
bool LooksForTarget(eng::Vec2 player, eng::Vec2 velocity);

}  // namespace vs
