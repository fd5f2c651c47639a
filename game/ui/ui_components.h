#pragma once
// Hooks the window stack, the windows and the engine's widgets they are built from into templates.
namespace eng {
class ComponentRegistry;
}

namespace vs {

// "UIManager" (uiCamera), "UIMatchElement" (matchItems: [[aspect, scale], ...]) and the windows.
void RegisterUIWindows(eng::ComponentRegistry& registry);

}  // namespace vs
