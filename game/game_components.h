#pragma once
namespace eng {
class ComponentRegistry;
}

namespace vs {

// Registers every game component with its template fields.
void RegisterGameComponents(eng::ComponentRegistry& registry);

}  // namespace vs
