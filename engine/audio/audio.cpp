/*
 * Pairs a voice table, which decides by the game clock who holds each channel, with an optional
 * mixer device that makes the sound. Play claims a slot in the table first and then starts the
 * same channel number in SDL_mixer; the other calls check the handle against the table before they
 * touch the mixer. Timing answers come from the table alone, so they don't depend on a device
 * being open.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

Audio::Audio(const Time& clock) : clock_(clock) {}

Audio::~Audio() {
    Shutdown();
}

void Audio::Initialize(const AudioConfig& config) {
    // The old device must close before another opens: SDL_mixer is process-wide, and a late
    // destructor would halt and close the new mixer.
    Shutdown();
    voices_ = VoiceTable(config.channels);
    std::string error;
    if (!config.silent) {
        device_ = MixerDevice::Open(MixerDevice::Output::Speakers, config.channels, error);
        if (device_) return;
        Log::Warning("audio: no sound device (" + error + "); running silent");
    }
    device_ = MixerDevice::Open(MixerDevice::Output::Silent, config.channels, error);
    if (!device_) Log::Error("audio: cannot open even a silent mixer (" + error + "); clips will not load");
}

void Audio::Shutdown() {
    device_.reset();
    // Keeping the channel count lets Play still claim and time sounds with no device.
    voices_ = VoiceTable(voices_.channelCount());
}

bool Audio::silent() const {
    return !device_ || device_->output() == MixerDevice::Output::Silent;
}

float Audio::Now() const {
    return clock_.unscaledTime();
}

void Audio::SetMasterVolume(AudioGroup group, float volume) {
    master_[Index(group)] = std::clamp(volume, 0.0f, 1.0f);
    for (int channel = 0; channel < voices_.channelCount(); ++channel) {
        if (voices_.Holds(voices_.slot(channel), Now())) ApplyVolume(channel);
    }
}

void Audio::ApplyVolume(int channel) {
    if (!device_) return;
    const VoiceTable::Slot& s = voices_.slot(channel);
    // The slot keeps the unclamped volume; only the mixer level is limited. Volume 0.5 under a
    // master of 0.5 gives 0.25, which is 32 of SDL_mixer's 128.
    const float level = std::clamp(s.volume, 0.0f, 1.0f) * master_[Index(s.group)];
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

Voice Audio::Play(const AudioClip& clip, const SoundSettings& settings) {
    if (clip.duration() <= 0) return {};
    const Voice voice = voices_.Acquire(Now(), settings.owner, clip.duration(), settings.loop);
    VoiceTable::Slot* slot = voices_.Find(voice);
    if (!slot) return {};
    slot->group = settings.group;
    slot->volume = settings.volume;
    // The voice stays valid without output, and the table ends it after the clip's duration.
    if (!device_ || !clip.chunk()) return voice;
    // Set before playback starts, since the channel still has the level of its previous sound.
    ApplyVolume(voice.channel);
    if (Mix_PlayChannel(voice.channel, clip.chunk(), settings.loop ? -1 : 0) < 0) {
        Log::Warning("audio: cannot play '" + clip.name() + "': " + Mix_GetError());
        // Without this the table would report a sound that never started.
        voices_.Release(voice);
        return {};
    }
    return voice;
}

void Audio::Stop(Voice voice) {
    // A stale handle must stop here, or the halt would cut off whichever sound has since taken the
    // channel.
    if (!voices_.Find(voice)) return;
    voices_.Release(voice);
    if (device_) Mix_HaltChannel(voice.channel);
}

void Audio::Pause(Voice voice) {
    // A finished one-shot is refused, because a paused slot holds its channel until resumed or
    // stopped.
    if (!voices_.IsPlaying(voice, Now())) return;
    voices_.Pause(voice, Now());
    if (device_) Mix_Pause(voice.channel);
}

void Audio::Resume(Voice voice) {
    const VoiceTable::Slot* slot = voices_.Find(voice);
    if (!slot || !slot->paused) return;
    voices_.Resume(voice, Now());
    if (device_) Mix_Resume(voice.channel);
}

void Audio::SetVolume(Voice voice, float volume) {
    VoiceTable::Slot* slot = voices_.Find(voice);
    if (!slot) return;
    slot->volume = volume;
    ApplyVolume(voice.channel);
}

bool Audio::IsPlaying(Voice voice) const {
    return voices_.IsPlaying(voice, Now());
}

float Audio::PlaybackTime(Voice voice) const {
    return voices_.Position(voice, Now());
}

std::vector<float> Audio::PlayingVolumes(const void* owner) const {
    std::vector<float> volumes;
    for (int channel = 0; channel < voices_.channelCount(); ++channel) {
        const Voice voice = voices_.VoiceOf(channel);
        const VoiceTable::Slot* slot = voices_.Find(voice);
        // Paused sounds are left out. A null owner matches sounds started without one, unlike in
        // ForEachOwned.
        if (slot && slot->owner == owner && voices_.IsPlaying(voice, Now())) volumes.push_back(slot->volume);
    }
    return volumes;
}

template <class Action>
void Audio::ForEachOwned(const void* owner, Action action) {
    // Null is the default owner, so going on would act on all unowned sounds.
    if (!owner) return;
    for (int channel = 0; channel < voices_.channelCount(); ++channel) {
        const VoiceTable::Slot& s = voices_.slot(channel);
        if (s.active && s.owner == owner) action(voices_.VoiceOf(channel));
    }
}

void Audio::StopAll(const void* owner) {
    ForEachOwned(owner, [this](Voice v) { Stop(v); });
}

void Audio::PauseAll(const void* owner) {
    ForEachOwned(owner, [this](Voice v) { Pause(v); });
}

void Audio::ResumeAll(const void* owner) {
    ForEachOwned(owner, [this](Voice v) { Resume(v); });
}

}  // namespace eng
