#pragma once
// The demo's screen overlay: a label naming the sky's theme and a button that changes it.
#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace vs {

void BuildDemoUI(eng::Scene& scene, eng::Camera& camera);

}  // namespace vs
