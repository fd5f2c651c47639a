#pragma once
// The project's ordered list of sorting layers, drawn first to last. By default:
// "Background", "Default", "Foreground", "Effect". Set it once at start-up.
#include <string>
#include <string_view>
#include <vector>

namespace eng::SortingLayers {

void SetOrder(std::vector<std::string> names);
const std::vector<std::string>& Order();
// Position of the layer in the order; an unknown name counts as "Default" (logged once per name).
int IndexOf(std::string_view name);
// Grows with every SetOrder, so cached indices know when to look again.
int Revision();

}  // namespace eng::SortingLayers
