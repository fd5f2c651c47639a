#pragma once
// Book-keeping of the mixer channels by the game clock: which channel plays what, since when, and
// whether it has finished. The same answers hold with or without a sound device, so game logic
// that waits for a sound's end runs identically in headless runs.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_group.h"

namespace eng {

// A handle to one sound on one channel; it reads as stopped once the channel is reused.
struct Voice {
    int channel = -1;
    std::uint32_t generation = 0;
};

class VoiceTable {
public:
    struct Slot {
        std::uint32_t generation = 0;
        const void* owner = nullptr;
        AudioGroup group = AudioGroup::Effects;
        float volume = 1;     // before the master volume
        float length = 0;     // seconds of one pass of the clip
        float startedAt = 0;  // clock time of position 0, moved on by pauses
        float pausedAt = 0;
        bool active = false;  // started and not stopped
        bool paused = false;
        bool loop = false;
    };

    explicit VoiceTable(int channelCount = 0) : slots_(static_cast<std::size_t>(channelCount)) {}

    // Claims a channel: a free one, else the one-shot that started first. Invalid when every
    // channel holds a loop or a paused sound.
    Voice Acquire(float now, const void* owner, float length, bool loop);
    void Release(Voice voice);
    // Null for a stale handle.
    Slot* Find(Voice voice);
    const Slot* Find(Voice voice) const;

    // Still holding its channel (playing, paused or looping).
    bool Holds(const Slot& slot, float now) const;
    bool IsPlaying(Voice voice, float now) const;
    // Seconds into the clip; 0 for a stale handle.
    float Position(Voice voice, float now) const;
    void Pause(Voice voice, float now);
    void Resume(Voice voice, float now);

    int channelCount() const { return static_cast<int>(slots_.size()); }
    Slot& slot(int channel) { return slots_[static_cast<std::size_t>(channel)]; }
    Voice VoiceOf(int channel) const { return {channel, slots_[static_cast<std::size_t>(channel)].generation}; }

private:
    std::vector<Slot> slots_;
};

}  // namespace eng
