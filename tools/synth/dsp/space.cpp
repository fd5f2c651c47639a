/*
 * Builds stereo reverb and echo from circular delay lines and keeps loops seamless. For the
 * reverb, each channel runs the input through parallel damped combs and then all-passes in series,
 * and the two results are blended by width. Both effects return as many samples as they get, so a
 * tail running past the end is cut unless the input leaves room for it or ProcessPeriodic wraps it
 * round.
 */
#include "tools/synth/dsp/space.h"

#include <algorithm>
#include <array>

#include "tools/synth/dsp/filter.h"

namespace synth {
namespace {

class Comb {
public:
    explicit Comb(std::size_t length) : buffer_(length, 0.0) {}
    double Next(double x, double feedback, double damping) {
        // Reading the slot before it is overwritten gives a delay of exactly the buffer's length,
        // which must not be 0.
        const double out = buffer_[index_];
        // This low-pass sits inside the feedback loop, so each trip round dulls the sound further.
        lowPassed_ = out * (1.0 - damping) + lowPassed_ * damping;
        buffer_[index_] = x + lowPassed_ * feedback;
        index_ = (index_ + 1) % buffer_.size();
        return out;
    }

private:
    Signal buffer_;
    std::size_t index_ = 0;
    double lowPassed_ = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0) {}
    double Next(double x) {
        const double delayed = buffer_[index_];
        buffer_[index_] = x + delayed * 0.5;
        index_ = (index_ + 1) % buffer_.size();
        // A single 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one buffer length
        // apart.
        return delayed - x;
    }

private:
    Signal buffer_;
    std::size_t index_ = 0;
};

// Tunings in samples at 44.1 kHz; the right channel's are longer by a spread.
constexpr std::array<std::size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPasses = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;

Signal RoomChannel(const Signal& input, const ReverbSettings& settings, std::size_t spread) {
    std::vector<Comb> combs;
    for (std::size_t length : kCombs) combs.emplace_back(length + spread);
    std::vector<AllPass> allPasses;
    for (std::size_t length : kAllPasses) allPasses.emplace_back(length + spread);
    // Room sizes 0..1 give 0.7..0.98, which stays below 1 so that the echoes die away; the default
    // 0.8 gives 0.924.
    const double feedback = 0.7 + 0.28 * settings.roomSize;
    Signal out(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        // At feedback 0.924 a steady input grows about 13 times in each comb and 105 times over
        // all eight; this scale brings that back to about 1.6.
        const double x = input[i] * 0.015;
        double sum = 0;
        for (Comb& comb : combs) sum += comb.Next(x, feedback, settings.damping);
        for (AllPass& allPass : allPasses) sum = allPass.Next(sum);
        out[i] = sum;
    }
    return out;
}

}  // namespace

Channels Reverb(const Signal& input, const ReverbSettings& settings) {
    const Signal left = RoomChannel(input, settings, 0);
    const Signal right = RoomChannel(input, settings, kStereoSpread);
    // Width 1 gives 1 and 0, which keeps the channels apart; width 0 gives 0.5 and 0.5, which
    // makes them equal.
    const double same = 0.5 + 0.5 * settings.width, other = 0.5 - 0.5 * settings.width;
    Channels out(2, Signal(input.size()));
    for (std::size_t i = 0; i < input.size(); ++i) {
        out[0][i] = left[i] * same + right[i] * other;
        out[1][i] = right[i] * same + left[i] * other;
    }
    return out;
}

Channels Echo(const Signal& input, const EchoSettings& settings) {
    const std::size_t delay = std::max<std::size_t>(1, SamplesFor(settings.seconds));
    Channels out(2, Signal(input.size(), 0.0));
    // Ping-pong: the left line feeds the right one and back, so repeats alternate sides.
    Signal leftLine(delay, 0.0), rightLine(delay, 0.0);
    OnePole leftTone(settings.tone), rightTone(settings.tone);
    std::size_t index = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        // Both lines are read before either is written. Tone filters aside, a ping-pong hit
        // returns left at full level after one delay, right times feedback after two, and left
        // times feedback squared after three.
        const double left = leftLine[index], right = rightLine[index];
        const double returned = settings.pingPong ? right : left;
        leftLine[index] = leftTone.LowPass(input[i] + returned * settings.feedback);
        rightLine[index] = rightTone.LowPass(left * settings.feedback);
        out[0][i] = left;
        out[1][i] = settings.pingPong ? right : left;
        index = (index + 1) % delay;
    }
    return out;
}

void FoldLoop(Signal& signal, std::size_t loopLength) {
    // Writes land only below loopLength, so samples still to be read are untouched: with a loop of
    // 4, samples 4 and 8 both add onto sample 0.
    for (std::size_t i = loopLength; i < signal.size(); ++i) signal[i % loopLength] += signal[i];
    // A signal shorter than the loop is padded with silence instead.
    signal.resize(loopLength, 0.0);
}

Channels ProcessPeriodic(const Signal& period, const std::function<Channels(const Signal&)>& effect) {
    Signal twice(period);
    twice.insert(twice.end(), period.begin(), period.end());
    // The effect must return channels as long as its input, so that dropping the first period
    // leaves exactly one.
    Channels out = effect(twice);
    for (Signal& channel : out)
        channel.erase(channel.begin(), channel.begin() + static_cast<std::ptrdiff_t>(period.size()));
    return out;
}

}  // namespace synth
