#pragma once
// Named collision/render layers (0..31), project-wide like an engine's project settings.
// "Default" is layer 0 and "UI" layer 5; the game names the rest at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng::Layers {

void Define(int layer, std::string name);
// -1 for an unknown name.
int NameToLayer(std::string_view name);
const std::string& LayerToName(int layer);
// Bit mask of the named layers; unknown names add nothing.
int GetMask(std::initializer_list<std::string_view> names);
inline constexpr int kAllLayers = ~0;

}  // namespace eng::Layers
