#pragma once
// Template loaders of the achievement and daily mission windows and their parts.
namespace eng {
class ComponentRegistry;
}

namespace vs {

void RegisterProgressionWindows(eng::ComponentRegistry& registry);

}  // namespace vs
