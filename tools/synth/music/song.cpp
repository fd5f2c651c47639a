/*
 * Mixes patterns into four buses (dry left and right, reverb send and echo send) and turns them
 * into one loop. Call Add for each part first, then Mix; Mix works on copies, so it can be
 * repeated with other settings.
 */
#include "tools/synth/music/song.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/synth/music/note.h"
#include "tools/synth/music/pattern.h"

namespace synth {

// The members are initialised in the order they are declared, and each length builds on the one
// before. 120 beats a minute and 2 bars of 4 give 8 beats and 4 seconds.
Song::Song(double beatsPerMinute, int bars, int beatsPerBar)
    : beatSeconds_(60.0 / beatsPerMinute),
      beats_(bars * beatsPerBar),
      loopLength_(SamplesFor(beatSeconds_ * beats_)),
      left_(loopLength_, 0.0),
      right_(loopLength_, 0.0),
      reverbSend_(loopLength_, 0.0),
      echoSend_(loopLength_, 0.0) {}

void Song::Add(std::string_view pattern, int stepsPerBeat, const Instrument& instrument, const PartMix& mix) {
    // A wrong step count, like a bad token in ParsePattern, throws before the buses are touched. 8
    // beats at 4 steps each need 32 steps.
    if (PatternSteps(pattern) != beats_ * stepsPerBeat) {
        throw std::invalid_argument("pattern of " + std::to_string(PatternSteps(pattern)) + " steps in a loop of " +
                                    std::to_string(beats_ * stepsPerBeat));
    }
    const double stepSeconds = beatSeconds_ / stepsPerBeat;
    // Constant-power panning.
    const double angle = (mix.pan + 1.0) * kTwoPi / 8.0;
    // Pan -1, 0 and 1 give angles of 0, 45 and 90 degrees; in the centre both sides get about
    // 0.707, so the summed power stays the same.
    const double toLeft = std::cos(angle) * mix.gain, toRight = std::sin(angle) * mix.gain;
    for (const NoteEvent& event : ParsePattern(pattern)) {
        // Computed from the step number rather than by adding up step lengths, so rounding does
        // not build up over the loop.
        const std::size_t offset = SamplesFor(event.step * stepSeconds);
        const double held = event.steps * stepSeconds;
        Signal sound;
        if (event.notes.empty()) sound = instrument(0, held, event.velocity);
        for (int note : event.notes) MixInto(sound, instrument(NoteFrequency(note), held, event.velocity));
        MixInto(left_, sound, offset, toLeft);
        MixInto(right_, sound, offset, toRight);
        MixInto(reverbSend_, sound, offset, mix.reverb * mix.gain);
        MixInto(echoSend_, sound, offset, mix.echo * mix.gain);
    }
}

Channels Song::Mix(const SongSpace& space) const {
    Channels out{left_, right_};
    Signal reverbSend = reverbSend_, echoSend = echoSend_;
    // Folding comes before the effects, so that tails crossing the seam also feed the reverb and
    // echo at the loop's start.
    for (Signal* bus : {&out[0], &out[1], &reverbSend, &echoSend}) FoldLoop(*bus, loopLength_);
    const Channels room = ProcessPeriodic(reverbSend, [&](const Signal& in) { return Reverb(in, space.reverb); });
    const Channels echoes = ProcessPeriodic(echoSend, [&](const Signal& in) { return Echo(in, space.echo); });
    for (std::size_t c = 0; c < 2; ++c) {
        for (std::size_t i = 0; i < loopLength_; ++i) {
            out[c][i] += room[c][i] * space.reverbLevel + echoes[c][i] * space.echoLevel;
        }
    }
    return out;
}

}  // namespace synth
