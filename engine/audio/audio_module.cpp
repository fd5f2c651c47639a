/*
 * Connects audio to the template and resource systems. One registration fills an AudioSource from
 * JSON fields, the other turns a resource path into a decoded clip. The two meet when a template
 * names a clip: the source asks Resources for it, which leads to the loader registered here.
 */
#include "engine/audio/audio_module.h"

#include <string>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"

namespace eng {
namespace {

constexpr std::pair<std::string_view, AudioGroup> kGroups[] = {{"Effects", AudioGroup::Effects},
                                                               {"Music", AudioGroup::Music}};

// Each setter runs only when its read succeeds, so a field that isn't read leaves the source's
// current value in place.
void LoadAudioSource(AudioSource& source, const nlohmann::json& fields, TemplateContext& context) {
    std::string clipPath;
    if (ReadString(fields, "clip", clipPath, context)) {
        source.SetClip(context.resources().Load<AudioClip>(clipPath));
    }
    float volume = source.volume();
    if (ReadFloat(fields, "volume", volume, context)) source.SetVolume(volume);
    bool flag = false;
    if (ReadBool(fields, "mute", flag, context)) source.SetMute(flag);
    if (ReadBool(fields, "loop", flag, context)) source.SetLoop(flag);
    if (ReadBool(fields, "playOnAwake", flag, context)) source.SetPlayOnAwake(flag);
    AudioGroup group = source.group();
    if (ReadEnum(fields, "group", group, kGroups, context)) source.SetGroup(group);
}

// Returns null after logging which step failed: finding the file, having a mixer, or decoding.
std::shared_ptr<AudioClip> LoadClip(const Resources& resources, const Audio& audio, std::string_view path) {
    const std::string name = "AudioClip '" + std::string(path) + "'";
    const std::filesystem::path file = resources.Find(path, {".wav", ".ogg"});
    if (file.empty()) {
        Log::Error(name + " not found (no " + std::string(path) + "[.wav|.ogg] in the resource folders)");
        return nullptr;
    }
    // Decoding needs the open device's format to compute the duration, so Audio must be
    // initialized before clips load.
    if (!audio.device()) {
        Log::Error(name + ": no mixer to decode " + file.string());
        return nullptr;
    }
    std::string error;
    std::shared_ptr<AudioClip> clip = AudioClip::Decode(file, *audio.device(), std::string(path), error);
    if (!clip) Log::Error(name + ": cannot decode " + file.string() + ": " + error);
    return clip;
}

}  // namespace

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource", LoadAudioSource);
}

void RegisterAudioLoaders(Resources& resources, Audio& audio) {
    // Audio is held by reference and must outlive the loader. Its device is looked up at each
    // load, so registering before Initialize works.
    resources.RegisterLoader<AudioClip>(
        [&audio](Resources& r, std::string_view path) { return LoadClip(r, audio, path); });
}

}  // namespace eng
