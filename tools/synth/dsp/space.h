#pragma once
// Room and echo effects, and the helpers that keep loops seamless through them.
#include <cstddef>
#include <functional>

#include "tools/synth/dsp/signal.h"

namespace synth {

struct ReverbSettings {
    double roomSize = 0.8;  // comb feedback, 0..1: longer tails when larger
    double damping = 0.4;   // high frequencies fade faster when larger
    double width = 1.0;     // 0 = mono, 1 = full stereo
};
// A stereo room (parallel combs into series all-passes, per channel) fed by a mono signal;
// returns only the reverberation.
Channels Reverb(const Signal& input, const ReverbSettings& settings);

struct EchoSettings {
    double seconds = 0.3;
    double feedback = 0.35;
    double tone = 3000;  // low-pass of each repeat, Hz
    bool pingPong = true;
};
// Repeats of a mono signal, alternating left and right when pingPong; only the repeats.
Channels Echo(const Signal& input, const EchoSettings& settings);

// Wraps everything past loopLength back onto the start (tails of the last notes ring into the
// first bars, as they do when the loop repeats) and cuts the signal to loopLength.
void FoldLoop(Signal& signal, std::size_t loopLength);
// Runs an effect over one period of a loop as if the loop had already been playing: the effect
// sees two periods and the second is kept, so its tail wraps around the seam.
Channels ProcessPeriodic(const Signal& period, const std::function<Channels(const Signal&)>& effect);

}  // namespace synth
