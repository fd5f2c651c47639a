/*
 * Tells the component registry how to fill two progress components from template JSON. Each
 * registration pairs a component name with a function that copies the JSON fields into the
 * component. Values set here are what the components' Awake methods later work with.
 */
#include "game/progress/progress_components.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_fields.h"
#include "game/progress/localization.h"
#include "game/progress/sound_manager.h"

namespace vs {

void RegisterProgressComponents(eng::ComponentRegistry& registry) {
    registry.Register<Localization>("Localization",
                                    [](Localization& l, const nlohmann::json& f, eng::TemplateContext& c) {
                                        // The field holds a path, not the table.
                                        // Localization::Awake loads from it, so a path set after
                                        // that has no effect.
                                        eng::ReadString(f, "languageConfig", l.languageConfigPath, c);
                                    });
    registry.Register<SoundManager>("SoundManager",
                                    [](SoundManager& s, const nlohmann::json& f, eng::TemplateContext& c) {
                                        // Without this field the component keeps its default
                                        // sounds. The template's name goes along to mark log
                                        // lines.
                                        if (const nlohmann::json* ui = eng::FindField(f, "uiSoundConfig")) {
                                            s.uiSoundConfig = ReadUISoundConfig(*ui, {c.resources(), c.templateName()});
                                        }
                                        // Both sources are optional: SoundManager::Awake makes its
                                        // own for a reference that is still empty.
                                        eng::ReadComponentRef<eng::AudioSource>(f, "bgmSource", s.bgmSource, c);
                                        eng::ReadComponentRef<eng::AudioSource>(f, "soundSource", s.soundSource, c);
                                    });
}

}  // namespace vs
