#pragma once
// Registers the windows that close a run with the template loader.
namespace eng {
class ComponentRegistry;
}

namespace vs {

void RegisterEndOfRunWindows(eng::ComponentRegistry& registry);

}  // namespace vs
