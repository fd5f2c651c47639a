/*
 * Creates a buffer from a function of time, mixes one buffer into another and rewrites one in
 * place.
 */
#include "tools/synth/dsp/signal.h"

#include <algorithm>

namespace synth {

Signal Generate(double seconds, const std::function<double(double)>& voice) {
    Signal out(SamplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = voice(TimeOf(i));
    return out;
}

void MixInto(Signal& target, const Signal& source, std::size_t offset, double gain) {
    // Growth pads with silence: 50 samples mixed at offset 120 into 100 give 170, with 20 silent
    // ones between.
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void Process(Signal& signal, const std::function<double(double)>& process) {
    std::transform(signal.begin(), signal.end(), signal.begin(), process);
}

}  // namespace synth
