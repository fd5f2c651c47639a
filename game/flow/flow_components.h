#pragma once
// Hooks the game's controller and the flow's helpers into templates.
namespace eng {
class ComponentRegistry;
}

namespace vs {

// "GameManager", "Initialization" (logo, sdkBinding), "AutomaticDestroy" (time), "FollowObject"
// (target), "Rotation" (speed).
void RegisterFlowComponents(eng::ComponentRegistry& registry);

}  // namespace vs
