#pragma once
// Where a moving HUD piece (a name tag, an edge indicator) goes so that it covers nothing the
// player must see: the nearest clear height at or above the one it wants, else the nearest below.
// Up first, so that a name tag rather rises over heads than drops onto its runner.
#include <span>

#include "engine/core/math.h"

namespace vs {

// The box moved into the bounds sideways, then to the lowest height at or above its own at which
// it covers none of the obstacles, else the highest below; kept where it is (within the bounds)
// when no height is clear.
eng::Rect PlaceClear(eng::Rect box, std::span<const eng::Rect> obstacles, const eng::Rect& bounds);

}  // namespace vs
