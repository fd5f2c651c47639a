#pragma once
// Template loader of the guided first run.
namespace eng {
class ComponentRegistry;
}

namespace vs {

void RegisterGuideWindow(eng::ComponentRegistry& registry);

}  // namespace vs
