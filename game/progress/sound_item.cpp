/*
 * Reads single sounds and whole sound catalogues from JSON. The Read that returns an item handles
 * one value; the keyed overloads find a field and pass its value, or each list element, to it. The
 * catalogue functions name the fields to read. Bad data is logged with its source and field, and
 * reading goes on with what is left.
 */
#include "game/progress/sound_item.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace vs {
namespace {

void Complain(std::string_view source, std::string_view field, std::string_view problem) {
    eng::Log::Warning(std::string(source) + ": sound \"" + std::string(field) + "\" " + std::string(problem));
}

}  // namespace

SoundItem SoundItemReader::Read(const nlohmann::json& value, std::string_view field) const {
    SoundItem item;
    // Points at the value itself for the short form and at its "clip" for an object. It becomes
    // null when an object has no clip, so one check below covers that case and a clip of the wrong
    // type.
    const nlohmann::json* path = &value;
    if (value.is_object()) {
        const auto clip = value.find("clip");
        path = clip == value.end() ? nullptr : &*clip;
        if (const auto volume = value.find("volume"); volume != value.end()) {
            if (volume->is_number()) {
                item.volume = volume->get<float>();
            } else {
                Complain(source, field, "has a volume that is not a number; it plays at 1");
            }
        }
    }
    if (!path || !path->is_string()) {
        Complain(source, field, "needs a clip path; it stays silent");
        // The item keeps any volume read above but has no clip, and SoundManager::PlaySound skips
        // such an item.
        return item;
    }
    // A failed load is logged by the resources, naming the clip.
    item.clip = resources.Load<eng::AudioClip>(path->get<std::string>());
    return item;
}

void SoundItemReader::Read(const nlohmann::json& fields, std::string_view key, SoundItem& item) const {
    if (!fields.is_object()) return;
    const auto value = fields.find(key);
    // An explicit null counts as absent. Any other value replaces the whole item, so {"clip":
    // "Sound/coin"} resets an earlier volume to 1.
    if (value != fields.end() && !value->is_null()) item = Read(*value, key);
}

void SoundItemReader::Read(const nlohmann::json& fields, std::string_view key, std::vector<SoundItem>& items) const {
    if (!fields.is_object()) return;
    const auto value = fields.find(key);
    if (value == fields.end() || value->is_null()) return;
    if (!value->is_array()) {
        Complain(source, key, "should be a list of sounds");
        return;
    }
    // Cleared only once the value is known to be a list, so a wrong type leaves the earlier sounds
    // in place. An empty list does remove them.
    items.clear();
    // Each element adds an item, even one that ends up silent, so a list of three gives three
    // entries.
    for (const nlohmann::json& element : *value) items.push_back(Read(element, key));
}

// A field that is absent leaves its item silent at volume 1, without a log line. The same holds
// for all four when the document is no object.
BGMSoundConfig ReadBGMSoundConfig(const nlohmann::json& document, const SoundItemReader& reader) {
    BGMSoundConfig config;
    reader.Read(document, "mainMenu", config.mainMenu);
    reader.Read(document, "forest", config.forest);
    reader.Read(document, "cavern", config.cavern);
    reader.Read(document, "desert", config.desert);
    return config;
}

RoleSoundConfig ReadRoleSoundConfig(const nlohmann::json& fields, const SoundItemReader& reader) {
    RoleSoundConfig config;
    // The vector overload is chosen here, so a single path outside a list is logged and ignored.
    reader.Read(fields, "ropeLaunch", config.ropeLaunch);
    reader.Read(fields, "fall", config.fall);
    return config;
}

UISoundConfig ReadUISoundConfig(const nlohmann::json& fields, const SoundItemReader& reader) {
    UISoundConfig config;
    reader.Read(fields, "button", config.button);
    return config;
}

}  // namespace vs
