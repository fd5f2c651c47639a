#pragma once
// Hooks the audio module into templates and resources.
namespace eng {

class Audio;
class ComponentRegistry;
class Resources;

// Template component "AudioSource": clip (resource path), volume, mute, loop, playOnAwake,
// group ("Effects" or "Music").
void RegisterAudioComponents(ComponentRegistry& registry);
// Asset type AudioClip: "path.wav", else "path.ogg", decoded for audio's mixer.
void RegisterAudioLoaders(Resources& resources, Audio& audio);

}  // namespace eng
