/*
 * Builds footsteps, a looping rumble, a slimy squelch and a wing beat from filtered noise and
 * sines. Generate calls a lambda with the time of each sample. The noise sources, filters and
 * oscillators sit outside that lambda and are captured by reference, because their state must
 * carry over from one sample to the next. The two footsteps share one recipe and differ only in
 * its numbers.
 */
#include <cmath>

#include "tools/synth/dsp/envelope.h"
#include "tools/synth/dsp/filter.h"
#include "tools/synth/dsp/noise.h"
#include "tools/synth/dsp/oscillator.h"
#include "tools/synth/sounds/effect_tools.h"
#include "tools/synth/sounds/sounds.h"

namespace synth {
namespace {

constexpr double kRumbleSeconds = 4.0;

// A foot meeting the ground: a low sine boom, earth noise and, for big feet, rattling debris.
Signal Footfall(double from, double to, double ring, double earthCutoff, double debris, std::uint64_t seed) {
    // The debris has its own random source, so drawing for it does not shift the earth noise.
    Noise noise(seed), scatter(seed + 1);
    OnePole earth(earthCutoff);
    Biquad rattle(Biquad::Kind::BandPass, 900, 1.5);
    Oscillator boom(Waveform::Sine);
    double grain = 0;
    Signal out = Generate(ring * 4.5, [&](double t) {
        if (scatter.Unit() < 0.002 * debris * DecayFrom(t, 0.03, 0.15)) grain = 1.0;
        // A hit sets grain to 1 and this fades it per sample, halving it in about 86 samples, or 2
        // ms at 44.1 kHz. With debris at 0 the rattle drops out of the sum whatever grain holds.
        grain *= 0.992;
        return boom.Next(ExpSweep(from, to, t, ring * 0.8)) * Decay(t, ring) +
               earth.LowPass(noise.Next()) * Decay(t, ring * 0.35) * 2.0 + rattle.Next(noise.Next()) * grain * debris;
    });
    Saturate(out, 2.2);
    return out;
}

}  // namespace

Signal PursuerStep() {
    return Footfall(62, 28, 0.16, 260, 1.0, 101);
}

Signal AnimalStep() {
    return Footfall(135, 65, 0.06, 650, 0.0, 111);
}

Signal PursuerRumble() {
    // Everything here repeats exactly every kRumbleSeconds: whole numbers of cycles of each
    // sine and wobble, and noise filtered as a periodic signal, so the loop has no seam.
    Noise noise(121);
    const Signal rawNoise = Generate(kRumbleSeconds, [&](double) { return noise.Next(); });
    const Channels ground = ProcessPeriodic(rawNoise, [](const Signal& in) {
        // The filters are made inside the callback so that each call starts with fresh ones.
        Biquad low(Biquad::Kind::LowPass, 110, 0.9), grit(Biquad::Kind::BandPass, 320, 1.2);
        Channels out(2, Signal(in.size()));
        for (std::size_t i = 0; i < in.size(); ++i) {
            out[0][i] = low.Next(in[i]);
            out[1][i] = grit.Next(in[i]);
        }
        return out;
    });
    // Generate passes only the time, so this counter walks through ground alongside it. It relies
    // on both signals having the same length, which holds because both are generated for
    // kRumbleSeconds.
    std::size_t i = 0;
    Signal out = Generate(kRumbleSeconds, [&](double t) {
        // Over the 4 s loop the wobbles make 2 and 5 cycles and the drones below 152 and 220. A
        // new frequency must also be a multiple of 0.25 Hz. The wobble stays within 0.5 to 1.0,
        // and squaring it for the grit makes that layer swing more deeply.
        const double wobble = 0.75 + 0.15 * std::sin(kTwoPi * 0.5 * t) + 0.1 * std::sin(kTwoPi * 1.25 * t);
        const double drone = std::sin(kTwoPi * 38 * t) + 0.6 * std::sin(kTwoPi * 55 * t + 1.0);
        const double sample = (ground[0][i] * 5.0 + drone * 0.5) * wobble + ground[1][i] * 0.6 * wobble * wobble;
        ++i;
        return sample;
    });
    Saturate(out, 1.8);
    return out;
}

Signal Snail() {
    Noise noise(131);
    Biquad squelch(Biquad::Kind::BandPass, 1800, 5.0);
    Oscillator blub(Waveform::Sine);
    return Generate(0.45, [&](double t) {
        squelch.Set(ExpSweep(1800, 380, t, 0.3), 5.0);
        const double wet = squelch.Next(noise.Next()) * 4.0 * std::min(1.0, t / 0.01) * Decay(t, 0.12);
        // Two bubbles of slime.
        const double pitch = t < 0.12 ? ExpSweep(240, 130, t, 0.1) : ExpSweep(200, 110, t - 0.12, 0.1);
        // The second bubble starts 0.12 s late. This counts on Decay being silent for negative
        // times, or it would be heard from the start.
        const double bubbles = blub.Next(pitch) * (Decay(t, 0.04) + 0.7 * Decay(t - 0.12, 0.05));
        return wet + bubbles * 0.7;
    });
}

Signal WingFlap() {
    Noise noise(141);
    Biquad air(Biquad::Kind::BandPass, 650, 0.8);
    OnePole body(300);
    return Generate(0.26, [&](double t) {
        // The squared rise starts gently: halfway, at 20 ms, the level is 0.25. The fall begins at
        // 40 ms, just as the rise reaches 1.
        const double level = std::min(1.0, (t / 0.04) * (t / 0.04)) * DecayFrom(t, 0.04, 0.05);
        const double n = noise.Next();
        return (air.Next(n) * 2.2 + body.LowPass(n) * 1.2) * level;
    });
}

}  // namespace synth
