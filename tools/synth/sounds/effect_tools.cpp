/*
 * Adds a room or saturation to a finished signal, the first returning a longer copy and the second
 * working in place.
 */
#include "tools/synth/sounds/effect_tools.h"

#include <cmath>

namespace synth {

Signal WithRoom(const Signal& dry, double wet, const ReverbSettings& room, double tailSeconds) {
    Signal padded = dry;
    // Padded before the reverb runs, so that the tail has samples to ring into.
    padded.resize(dry.size() + SamplesFor(tailSeconds), 0.0);
    const Channels reverb = Reverb(padded, room);
    for (std::size_t i = 0; i < padded.size(); ++i) padded[i] += wet * 0.5 * (reverb[0][i] + reverb[1][i]);
    return padded;
}

void Saturate(Signal& signal, double drive) {
    const double normal = std::tanh(drive);
    // Dividing by tanh(drive) keeps 1.0 at 1.0, while with drive 2 a sample of 0.5 rises to about
    // 0.79.
    Process(signal, [drive, normal](double s) { return std::tanh(drive * s) / normal; });
}

}  // namespace synth
