/*
 * Measures loudness, brings a sound to its target level and limits its peaks, then converts it to
 * 16-bit integers. Master alternates between levelling and limiting, because each disturbs the
 * other. Quantise comes after it, when the peaks are settled.
 */
#include "tools/synth/output/master.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "tools/synth/dsp/filter.h"

namespace synth {
namespace {

constexpr double kLimiterSeconds = 0.0015;
// Limiting lowers the loudness that was just set, so the level is measured and corrected again in
// each pass.
constexpr int kLevelPasses = 4;

// Power summed over the channels, per sample frame.
Signal FramePower(const Channels& channels) {
    Signal power(channels.front().size(), 0.0);
    for (const Signal& c : channels) {
        // Divided by the channel count, so the same signal in two channels measures the same as in
        // one.
        for (std::size_t i = 0; i < c.size(); ++i) power[i] += c[i] * c[i] / static_cast<double>(channels.size());
    }
    return power;
}

// values padded by `pad` on each side: wrapped around for loops, else with `outside`.
Signal Padded(const Signal& values, std::size_t pad, bool wrap, double outside) {
    const std::size_t n = values.size();
    Signal out(n + 2 * pad, outside);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto source = static_cast<std::ptrdiff_t>(i) - static_cast<std::ptrdiff_t>(pad);
        if (source >= 0 && source < static_cast<std::ptrdiff_t>(n)) {
            out[i] = values[static_cast<std::size_t>(source)];
        } else if (wrap) {
            // The second modulo is needed because % keeps the sign in C++: with n = 5, source -2
            // becomes 3. It also holds when pad is larger than n.
            const auto w = (source % static_cast<std::ptrdiff_t>(n) + static_cast<std::ptrdiff_t>(n)) %
                           static_cast<std::ptrdiff_t>(n);
            out[i] = values[static_cast<std::size_t>(w)];
        }
    }
    return out;
}

// The gain each frame needs so that no channel passes the ceiling, smoothed so it never jumps:
// the minimum over a window, then the mean over the same window (which stays below every need
// inside it).
Signal LimiterGain(const Channels& channels, double ceiling, bool loop) {
    const std::size_t n = channels.front().size();
    Signal need(n, 1.0);
    for (const Signal& c : channels) {
        for (std::size_t i = 0; i < n; ++i) {
            if (std::fabs(c[i]) > ceiling) need[i] = std::min(need[i], ceiling / std::fabs(c[i]));
        }
    }
    const std::size_t half = SamplesFor(kLimiterSeconds);
    const std::size_t width = 2 * half + 1;
    // The minimum and the mean each use up half a window at either end, hence 2 * half on each
    // side. That leaves exactly n gains, each centred on its own frame.
    const Signal padded = Padded(need, 2 * half, loop, 1.0);

    Signal minimum(padded.size() - 2 * half);
    std::deque<std::size_t> window;  // indices of increasing values
    for (std::size_t i = 0; i < padded.size(); ++i) {
        while (!window.empty() && padded[window.back()] >= padded[i]) window.pop_back();
        // Later entries outlive earlier ones, so earlier values that are not smaller can never be
        // the minimum again and have been dropped. The front is thus the smallest value in the
        // window.
        window.push_back(i);
        // The window moves by one frame at a time, so at most one index expires per step.
        if (window.front() + width <= i) window.pop_front();
        if (i + 1 >= width) minimum[i + 1 - width] = padded[window.front()];
    }
    Signal gain(n);
    double sum = 0;
    for (std::size_t i = 0; i < minimum.size(); ++i) {
        sum += minimum[i];
        if (i >= width) sum -= minimum[i - width];
        // Each of the minima averaged here was taken over a window containing this frame, so none
        // exceeds its need, and neither does their mean.
        if (i + 1 >= width) gain[i + 1 - width] = sum / static_cast<double>(width);
    }
    return gain;
}

void Scale(Channels& channels, double gain) {
    for (Signal& c : channels) {
        for (double& s : c) s *= gain;
    }
}

void PrepareOneShot(Channels& channels) {
    for (Signal& c : channels) {
        // Runs before the fades, since the filter could otherwise move the ends away from zero
        // again. Each channel has its own filter state.
        OnePole dcBlock(20);
        for (double& s : c) s = dcBlock.HighPass(s);
        const std::size_t in = std::min(c.size(), SamplesFor(0.001));
        const std::size_t out = std::min(c.size(), SamplesFor(0.01));
        for (std::size_t i = 0; i < in; ++i) c[i] *= static_cast<double>(i) / static_cast<double>(in);
        // Counts back from the end, so the last sample is multiplied by 0. In very short sounds
        // the two fades may overlap.
        for (std::size_t i = 0; i < out; ++i) c[c.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
    }
}

}  // namespace

double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}
double GainToDb(double gain) {
    // The floor avoids the logarithm of 0, so silence reads as -120 dB.
    return gain > 1e-6 ? 20.0 * std::log10(gain) : -120.0;
}

Loudness Measure(const Channels& channels, double windowSeconds) {
    if (channels.empty() || channels.front().empty()) return {};
    double peak = 0;
    for (const Signal& c : channels) {
        for (double s : c) peak = std::max(peak, std::fabs(s));
    }
    const Signal power = FramePower(channels);
    const std::size_t n = power.size();
    const std::size_t window = windowSeconds <= 0 ? n : std::min(n, SamplesFor(windowSeconds));
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += power[i];
        // Keeps a running sum over the last window frames, so the cost does not grow with the
        // window. Since window is at most n, at least one full window is compared.
        if (i >= window) sum -= power[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return {GainToDb(peak), GainToDb(std::sqrt(loudest / static_cast<double>(window)))};
}

void Master(Channels& channels, const MasterSettings& settings) {
    // Done once, outside the passes, because repeating the fades would steepen them. Loops skip
    // it, as fades would leave a dip at the seam.
    if (!settings.loop) PrepareOneShot(channels);
    const double ceiling = DbToGain(settings.ceilingDb);
    for (int pass = 0; pass < kLevelPasses; ++pass) {
        const Loudness level = Measure(channels, settings.windowSeconds);
        // A sound at -20 dB with a target of -14 is raised by 6 dB, about twice the amplitude.
        Scale(channels, DbToGain(settings.targetRmsDb - level.rmsDb));
        // Limiting is the last step of a pass, so the ceiling wins where it conflicts with the
        // loudness target. The channels share one gain, which preserves the stereo balance.
        const Signal gain = LimiterGain(channels, ceiling, settings.loop);
        for (Signal& c : channels) {
            for (std::size_t i = 0; i < c.size(); ++i) c[i] *= gain[i];
        }
    }
}

std::vector<std::int16_t> Quantise(const Channels& channels) {
    std::vector<std::int16_t> out;
    out.reserve(channels.size() * channels.front().size());
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& c : channels) {
            // Clamping keeps the value within 16 bits. Full scale is symmetric, -32767 to 32767,
            // and 0.5 becomes 16384.
            out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(c[i], -1.0, 1.0) * 32767.0)));
        }
    }
    return out;
}

}  // namespace synth
