#pragma once
// Clips with their own loudness, and the sound catalogues that name them.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace eng {
class AudioClip;
class Resources;
class TemplateContext;
}  // namespace eng

namespace vs {

struct SoundItem {
    std::shared_ptr<eng::AudioClip> clip;
    float volume = 1;
};

struct BGMSoundConfig {
    SoundItem mainMenu, forest, cavern, desert;
};

struct RoleSoundConfig {
    // One is picked at random per launch.
    std::vector<SoundItem> ropeLaunch;
    SoundItem fall;
};

struct UISoundConfig {
    SoundItem button;
};

// A sound item is a clip path ("Sound/coin") or {"clip": path, "volume": v}. A clip that cannot
// be loaded leaves the item silent; a bad volume keeps 1.
struct SoundItemReader {
    eng::Resources& resources;
    // Names the data in log lines ("Config/bgmSoundConfig", a template's name).
    std::string_view source;

    SoundItem Read(const nlohmann::json& value, std::string_view field) const;
    // fields[key], keeping item as it is when absent.
    void Read(const nlohmann::json& fields, std::string_view key, SoundItem& item) const;
    void Read(const nlohmann::json& fields, std::string_view key, std::vector<SoundItem>& items) const;
};

BGMSoundConfig ReadBGMSoundConfig(const nlohmann::json& document, const SoundItemReader& reader);
RoleSoundConfig ReadRoleSoundConfig(const nlohmann::json& fields, const SoundItemReader& reader);
UISoundConfig ReadUISoundConfig(const nlohmann::json& fields, const SoundItemReader& reader);

}  // namespace vs
