#pragma once
// Hooks the match opponents into templates.
namespace eng {
class ComponentRegistry;
}

namespace vs {

// "AIControl" (the player's control fields and rope: a template path), "AIPhysx", "AIRope",
// "AIJoint", "AIAnimation" (the fields of the player's versions), "AIPlayerStateMachine"
// (diagnosticLog) and "AIMatch".
void RegisterAIComponents(eng::ComponentRegistry& registry);

}  // namespace vs
