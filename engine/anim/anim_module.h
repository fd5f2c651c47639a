#pragma once
// Hooks the anim module into templates and resources.
namespace eng {

class ComponentRegistry;
class Resources;

// Template component "Animator": controller (resource path), speed.
void RegisterAnimComponents(ComponentRegistry& registry);
// Asset types AnimationClip and AnimatorController, both "path.json" (formats in their headers).
void RegisterAnimLoaders(Resources& resources);

}  // namespace eng
