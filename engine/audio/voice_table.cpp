/*
 * Tracks channels purely by arithmetic on the times passed in. A slot is claimed with a new
 * generation, and a handle works only while its generation matches and the slot is active. Nothing
 * marks a one-shot as finished; that is worked out from its start and length when asked.
 */
#include "engine/audio/voice_table.h"

#include <algorithm>
#include <cmath>

namespace eng {

Voice VoiceTable::Acquire(float now, const void* owner, float length, bool loop) {
    int chosen = -1;
    for (int i = 0; i < channelCount(); ++i) {
        const Slot& s = slots_[static_cast<std::size_t>(i)];
        if (!Holds(s, now)) {
            chosen = i;
            break;
        }
        const bool stealable = !s.loop && !s.paused;
        // Remembers the oldest one-shot while the search for a free channel goes on. With starts
        // at 3, 1 and 2 and none free, channel 1 is taken.
        if (stealable && (chosen < 0 || s.startedAt < slots_[static_cast<std::size_t>(chosen)].startedAt)) chosen = i;
    }
    if (chosen < 0) return {};
    Slot& s = slots_[static_cast<std::size_t>(chosen)];
    // The higher generation makes old handles stale, and unnamed fields such as paused return to
    // their defaults.
    s = Slot{.generation = s.generation + 1,
             .owner = owner,
             .length = length,
             .startedAt = now,
             .active = true,
             .loop = loop};
    return VoiceOf(chosen);
}

void VoiceTable::Release(Voice voice) {
    if (Slot* s = Find(voice)) s->active = false;
}

VoiceTable::Slot* VoiceTable::Find(Voice voice) {
    return const_cast<Slot*>(static_cast<const VoiceTable*>(this)->Find(voice));
}

const VoiceTable::Slot* VoiceTable::Find(Voice voice) const {
    if (voice.channel < 0 || voice.channel >= channelCount()) return nullptr;
    const Slot& s = slots_[static_cast<std::size_t>(voice.channel)];
    return s.generation == voice.generation && s.active ? &s : nullptr;
}

bool VoiceTable::Holds(const Slot& slot, float now) const {
    return slot.active && (slot.loop || slot.paused || now - slot.startedAt < slot.length);
}

bool VoiceTable::IsPlaying(Voice voice, float now) const {
    const Slot* s = Find(voice);
    return s && !s->paused && Holds(*s, now);
}

float VoiceTable::Position(Voice voice, float now) const {
    const Slot* s = Find(voice);
    if (!s || s->length <= 0) return 0;
    const float elapsed = (s->paused ? s->pausedAt : now) - s->startedAt;
    // With length 4 and 9 seconds elapsed, a loop is at 1 and a one-shot stays at 4.
    return s->loop ? std::fmod(elapsed, s->length) : std::clamp(elapsed, 0.0f, s->length);
}

void VoiceTable::Pause(Voice voice, float now) {
    Slot* s = Find(voice);
    if (!s || s->paused || !Holds(*s, now)) return;
    s->paused = true;
    s->pausedAt = now;
}

void VoiceTable::Resume(Voice voice, float now) {
    Slot* s = Find(voice);
    if (!s || !s->paused) return;
    s->paused = false;
    // Shifts the start by the time spent paused: started at 10, paused at 12, resumed at 15 gives
    // 13, so the position is still 2.
    s->startedAt += now - s->pausedAt;
}

}  // namespace eng
