#pragma once
// A small scene that shows the engine at work until the game takes over: a sky, sprites, a
// swinging rope, world text in Chinese and English, and a button that changes the sky.
#include <string_view>

#include "engine/core/scene.h"

namespace vs {

inline constexpr std::string_view kDemoSceneName = "Demo";

// Needs the Resources service for its sprites; without one it builds the objects bare.
void BuildDemoScene(eng::Scene& scene);

}  // namespace vs
