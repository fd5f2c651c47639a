#pragma once
// The screen facts the ad adapters build their slots from.
#include "engine/core/math.h"

namespace eng {
class Scene;
}

namespace zt {

// The logical screen size in pixels; 1920 x 1080 without a renderer.
eng::Vec2 ScreenSize(const eng::Scene& scene);
bool IsLandscape(const eng::Scene& scene);

}  // namespace zt
