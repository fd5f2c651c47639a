#pragma once
// A seamless music loop built from step patterns: each part plays a pattern on an instrument
// into a dry stereo mix and into reverb and echo sends; Mix folds the note tails over the seam
// and runs the sends as if the loop were already repeating.
#include <string_view>

#include "tools/synth/dsp/space.h"
#include "tools/synth/music/instrument.h"

namespace synth {

struct PartMix {
    double gain = 1;
    double pan = 0;     // -1 left .. 1 right
    double reverb = 0;  // send levels
    double echo = 0;
};

struct SongSpace {
    ReverbSettings reverb;
    EchoSettings echo;
    double reverbLevel = 1;
    double echoLevel = 1;
};

class Song {
public:
    Song(double beatsPerMinute, int bars, int beatsPerBar = 4);

    double beatSeconds() const { return beatSeconds_; }
    // Plays pattern from the loop's start with stepsPerBeat steps per beat (2 = eighths,
    // 4 = sixteenths). Throws std::invalid_argument when it does not fill the loop exactly.
    void Add(std::string_view pattern, int stepsPerBeat, const Instrument& instrument, const PartMix& mix);
    Channels Mix(const SongSpace& space) const;

private:
    double beatSeconds_;
    int beats_;
    std::size_t loopLength_;
    Signal left_, right_, reverbSend_, echoSend_;
};

}  // namespace synth
