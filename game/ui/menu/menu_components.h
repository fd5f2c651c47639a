#pragma once
// Template loaders of the main menu, its map cards and the pointer overlay.
namespace eng {
class ComponentRegistry;
}

namespace vs {

void RegisterMenuWindows(eng::ComponentRegistry& registry);

}  // namespace vs
