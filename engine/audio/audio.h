#pragma once
// The audio system on SDL_mixer. Each sound plays on a mixer channel; loops are ordinary channels
// too, so several music loops can cross-fade. Without a sound device (headless runs, machines
// without audio) it runs silent: every call still works and sounds still "play" for their length
// by the game's unscaled clock, so logic waiting for a sound's end behaves the same.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_group.h"
#include "engine/audio/voice_table.h"

namespace eng {

class AudioClip;
class MixerDevice;
class Time;

struct AudioConfig {
    bool silent = false;  // chosen by headless runs: no device output at all
    int channels = 32;
};

struct SoundSettings {
    float volume = 1;  // 0..1, before the master volume of its group
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
    const void* owner = nullptr;  // lets an owner stop or pause all of its sounds at once
};

class Audio {
public:
    explicit Audio(const Time& clock);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    // Opens the device, falling back to silent output with one log line when there is none.
    void Initialize(const AudioConfig& config = {});
    void Shutdown();
    bool silent() const;
    // Clips decode only while the mixer is open (it is, even when silent, unless SDL failed).
    const MixerDevice* device() const { return device_.get(); }

    float masterVolume(AudioGroup group) const { return master_[Index(group)]; }
    // Clamped to 0..1; applies to sounds already playing.
    void SetMasterVolume(AudioGroup group, float volume);

    // An invalid voice when the clip is empty or every channel is busy with loops.
    Voice Play(const AudioClip& clip, const SoundSettings& settings);
    void Stop(Voice voice);
    void Pause(Voice voice);
    void Resume(Voice voice);
    void SetVolume(Voice voice, float volume);
    bool IsPlaying(Voice voice) const;
    // Seconds into the clip (wrapped for loops).
    float PlaybackTime(Voice voice) const;

    // The volumes (before the master volume) of an owner's sounds still playing, one-shots included.
    std::vector<float> PlayingVolumes(const void* owner) const;

    void StopAll(const void* owner);
    void PauseAll(const void* owner);
    void ResumeAll(const void* owner);

private:
    static constexpr std::size_t Index(AudioGroup group) { return static_cast<std::size_t>(group); }
    float Now() const;
    void ApplyVolume(int channel);
    template <class Action>
    void ForEachOwned(const void* owner, Action action);

    const Time& clock_;
    std::unique_ptr<MixerDevice> device_;
    VoiceTable voices_;
    std::array<float, 2> master_{1, 1};
};

}  // namespace eng
