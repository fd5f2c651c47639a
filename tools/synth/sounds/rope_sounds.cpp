/*
 * Makes the rope's two sounds. The launch is noise swept by a moving band filter, with its numbers
 * read from a table so that variants share one formula. The connection is a plucked note pair with
 * a short percussive layer on top.
 */
#include <array>
#include <cmath>

#include "tools/synth/dsp/envelope.h"
#include "tools/synth/dsp/filter.h"
#include "tools/synth/dsp/noise.h"
#include "tools/synth/dsp/oscillator.h"
#include "tools/synth/music/instrument.h"
#include "tools/synth/sounds/sounds.h"

namespace synth {
namespace {

// The table below fills these fields by position, so their order here must match its rows.
struct Whoosh {
    double seconds;
    double from, peak, to;  // band centre, Hz
    double q;
    double zipFrom, zipTo;  // the faint tone of the rope cutting the air
    std::uint64_t seed;
};

constexpr std::array<Whoosh, 3> kWhooshes = {{
    {0.32, 500, 2600, 1400, 1.4, 320, 950, 11},
    {0.27, 650, 3200, 1800, 1.8, 380, 1150, 12},
    {0.36, 420, 2200, 1100, 1.2, 280, 820, 13},
}};

}  // namespace

Signal RopeLaunch(int variant) {
    // The remainder keeps the index inside the table for any variant: 3 gives the first row again
    // and 4 the second.
    const Whoosh& w = kWhooshes[static_cast<std::size_t>(variant) % kWhooshes.size()];
    Noise noise(w.seed);
    Biquad band(Biquad::Kind::BandPass, w.from, w.q);
    Oscillator zip(Waveform::Sine);
    const double peakAt = 0.35 * w.seconds;
    return Generate(w.seconds, [&](double t) {
        // The band rises to its peak in the first 35% of the sound, 0.112 s for the first row,
        // then falls for the rest. Both sweeps meet at w.peak, so the filter does not jump.
        const double centre =
            t < peakAt ? ExpSweep(w.from, w.peak, t, peakAt) : ExpSweep(w.peak, w.to, t - peakAt, w.seconds - peakAt);
        band.Set(centre, w.q);
        const double level = std::min(1.0, t / 0.03) * DecayFrom(t, peakAt, 0.22 * w.seconds);
        // The rope whips: a fast flutter on the air noise.
        const double flutter = 1.0 - 0.18 * (0.5 + 0.5 * std::sin(kTwoPi * 34 * t));
        const double tone = zip.Next(ExpSweep(w.zipFrom, w.zipTo, t, peakAt * 1.4)) * 0.12;
        return (band.Next(noise.Next()) * 2.2 * flutter + tone) * level;
    });
}

Signal RopeConnect() {
    const Instrument twang = Pluck({.brightness = 0.8, .ring = 0.5, .damp = 0.12, .seed = 21});
    Signal out = twang(196.0, 0.38, 1.0);
    // The same string an octave up, shorter and at less than half the strength, adds brightness
    // without being heard as a second note.
    MixInto(out, twang(392.0, 0.3, 0.45));
    Oscillator snap(Waveform::Sine);
    const Signal bite = Generate(0.06, [&](double t) {
        return snap.Next(ExpSweep(1400, 350, t, 0.025)) * Decay(t, 0.015) * 0.9 +
               std::sin(kTwoPi * 850 * t) * Decay(t, 0.012) * 0.5;
    });
    MixInto(out, bite);
    return out;
}

}  // namespace synth
