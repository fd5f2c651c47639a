#pragma once
namespace eng {
class ComponentRegistry;
}

namespace vs {

// Registers every game component with its template fields: each folder's own, lowest first.
void RegisterGameComponents(eng::ComponentRegistry& registry);

}  // namespace vs
