#pragma once
// Touch queries in the form the game asks them: touch 0 only.
#include "engine/core/math.h"

namespace eng {
class Scene;
}

namespace vs::InputUnified {

// A touch exists and touch 0 began this frame.
bool GetMouseDown(const eng::Scene& scene);
// Screen position of touch 0 as (x, y, 0); read after GetMouseDown was true.
eng::Vec3 MousePosition(const eng::Scene& scene);
// Touch 0 is over an element of the UI.
bool IsClickUI(const eng::Scene& scene);

}  // namespace vs::InputUnified
