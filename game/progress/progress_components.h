#pragma once
namespace eng {
class ComponentRegistry;
}

namespace vs {

// "GameSave", "Localization" (languageConfig: a table's resource path) and "SoundManager"
// (uiSoundConfig, and optionally bgmSource and soundSource: paths of AudioSource objects in the
// template).
void RegisterProgressComponents(eng::ComponentRegistry& registry);

}  // namespace vs
