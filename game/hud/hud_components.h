#pragma once
// Hooks the HUD's parts into templates.
namespace eng {
class ComponentRegistry;
}

namespace vs {

// "GameUI", "Combo", "SpecialThingController", "SpecialThingItem", "SnailController", "WarningBar",
// "DistanceBar".
void RegisterHudComponents(eng::ComponentRegistry& registry);

}  // namespace vs
