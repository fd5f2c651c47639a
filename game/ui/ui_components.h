#pragma once
// Hooks the window stack, the windows and the widgets they are built from (the engine's and the
// localised ones) into templates.
namespace eng {
class ComponentRegistry;
}

namespace vs {

// "UIManager" (uiCamera), "UIMatchElement" (matchItems: [[aspect, scale], ...]) and the windows.
void RegisterUIWindows(eng::ComponentRegistry& registry);

}  // namespace vs
