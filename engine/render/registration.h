#pragma once
// Hooks the render module into templates and resources.
namespace eng {

class ComponentRegistry;
class Resources;
class Renderer;

// Template components "Camera", "SpriteRenderer", "LineRenderer", "TextMesh" with their fields
// (lowerCamelCase of the C++ names; sprite and material as resource paths; sortingLayerName).
void RegisterRenderComponents(ComponentRegistry& registry);
// Asset types Texture, Sprite (".svg" or ".png") and Material (".json").
void RegisterRenderLoaders(Resources& resources, Renderer& renderer);

}  // namespace eng
