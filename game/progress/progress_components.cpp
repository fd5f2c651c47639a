/*
 * Binds the progress classes to the component names used in templates. Each field table pairs a
 * key in the template's data with the member it fills, and RegisterProgressComponents hands class,
 * name and table to the registry together.
 */
#include "game/progress/progress_components.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "game/progress/achievement_manager.h"
#include "game/progress/everyday_mission_manager.h"
#include "game/progress/game_save.h"
#include "game/progress/localization.h"
#include "game/progress/sound_manager.h"

namespace vs {
namespace {

// The button sound is a nested object, so it gets a reader function in the table instead of a
// member entry. Without the key, uiSoundConfig keeps what it had.
void ReadUISounds(SoundManager& s, const nlohmann::json& f, eng::TemplateContext& c) {
    if (const nlohmann::json* ui = eng::FindField(f, "uiSoundConfig")) {
        s.uiSoundConfig = ReadUISoundConfig(*ui, {c.resources(), c.templateName()});
    }
}

constexpr eng::FieldTable kAchievementFields{eng::Field<&AchievementManager::configPath>{"config"}};
constexpr eng::FieldTable kMissionFields{eng::Field<&EverydayMissionManager::configPath>{"everydayMissionConfig"}};
// The key "languageConfig" fills the path, not the member of that name; Localization::Awake loads
// the table from this path, so it must be set by then.
constexpr eng::FieldTable kLocalizationFields{eng::Field<&Localization::languageConfigPath>{"languageConfig"}};
constexpr eng::FieldTable kSoundManagerFields{ReadUISounds, ENG_FIELD(SoundManager, bgmSource),
                                              ENG_FIELD(SoundManager, soundSource)};

}  // namespace

void RegisterProgressComponents(eng::ComponentRegistry& registry) {
    registry.Register<GameSave>("GameSave");
    registry.Register<AchievementManager>("AchievementManager", kAchievementFields);
    registry.Register<EverydayMissionManager>("EverydayMissionManager", kMissionFields);
    registry.Register<Localization>("Localization", kLocalizationFields);
    registry.Register<SoundManager>("SoundManager", kSoundManagerFields);
}

}  // namespace vs
