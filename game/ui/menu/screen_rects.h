#pragma once
// Small helpers for placing UI over points of the screen.
#include "engine/core/math.h"

namespace vs {

inline eng::Vec2 Centre(const eng::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace vs
