#pragma once
// Sample buffers of the synthesiser: mono signals of doubles at 44.1 kHz, one per channel.
#include <cstddef>
#include <functional>
#include <vector>

namespace synth {

inline constexpr double kSampleRate = 44100;
inline constexpr double kTwoPi = 6.283185307179586;

using Signal = std::vector<double>;
// One signal per output channel (1 = mono, 2 = stereo), all of the same length.
using Channels = std::vector<Signal>;

inline std::size_t SamplesFor(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}
inline double TimeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

// A signal of the given length whose sample at time t is voice(t); voice may keep state.
Signal Generate(double seconds, const std::function<double(double)>& voice);
// Adds source × gain into target from sample offset on, growing target if needed.
void MixInto(Signal& target, const Signal& source, std::size_t offset = 0, double gain = 1);
// Runs every sample through process in order.
void Process(Signal& signal, const std::function<double(double)>& process);

}  // namespace synth
