/*
 * Builds drum voices from decaying sines, gliding membranes and filtered noise. Seeded voices go
 * through NoiseVoice, which keeps their generator between notes and applies the velocity; the
 * others apply it themselves or, for the finger cymbal, through Bell. Most render a fixed length
 * and ignore how long the note is held.
 */
#include "tools/synth/music/percussion.h"

#include <cmath>
#include <memory>

#include "tools/synth/dsp/filter.h"
#include "tools/synth/dsp/noise.h"

namespace synth {
namespace {

// A noise-based voice: each note draws fresh noise from one generator, in note order.
template <class Voice>
Instrument NoiseVoice(std::uint64_t seed, Voice voice) {
    // The generator outlives a single note, while the filters are created inside the voice. A hit
    // therefore starts with an empty filter but with noise that differs from the previous hit.
    auto noise = std::make_shared<Noise>(seed);
    return [noise, voice](double frequency, double held, double velocity) {
        Signal note = voice(*noise, frequency, held);
        for (double& s : note) s *= velocity;
        return note;
    };
}

// A membrane: a sine gliding down from its strike pitch, decaying.
double Membrane(double t, double from, double to, double glide, double ring) {
    // The pitch at time t is from * exp(k * t), reaching `to` at glide. Since k is a divisor
    // below, from and to must differ, and glide must not be 0.
    const double k = std::log(to / from) / glide;
    // Phase of an exponential glide that settles at `to` after `glide` seconds.
    const double phase =
        t < glide ? from * (std::exp(k * t) - 1.0) / k : from * (std::exp(k * glide) - 1.0) / k + to * (t - glide);
    return std::sin(kTwoPi * phase) * Decay(t, ring);
}

}  // namespace

Instrument Kick() {
    return [](double, double, double velocity) {
        // Created for each note with a fixed seed, so kicks at the same velocity are identical and
        // no state is shared between calls.
        Noise click(7);
        OnePole clickTone(3000);
        return Generate(0.45, [&](double t) {
            const double body = Membrane(t, 160, 48, 0.07, 0.16);
            const double snap = clickTone.HighPass(click.Next()) * std::min(1.0, t / 0.0005) * Decay(t, 0.003);
            return (body + snap * 0.4) * velocity;
        });
    };
}

Instrument BrushSnare(std::uint64_t seed) {
    return NoiseVoice(seed, [](Noise& noise, double, double) {
        Biquad band(Biquad::Kind::BandPass, 2500, 0.6);
        return Generate(0.3, [&](double t) {
            // The 4 ms ramp softens the onset. The noise has the longer decay, so it outlasts the
            // 190 Hz body.
            const double swish = band.Next(noise.Next()) * std::min(1.0, t / 0.004) * Decay(t, 0.09);
            return swish * 1.6 + 0.35 * std::sin(kTwoPi * 190 * t) * Decay(t, 0.04);
        });
    });
}

Instrument Shaker(std::uint64_t seed) {
    return NoiseVoice(seed, [](Noise& noise, double, double) {
        Biquad band(Biquad::Kind::BandPass, 6000, 1.2);
        return Generate(
            0.12, [&](double t) { return band.Next(noise.Next()) * std::min(1.0, t / 0.012) * Decay(t, 0.03) * 2.0; });
    });
}

Instrument Woodblock() {
    return [](double, double, double velocity) {
        return Generate(0.12, [&](double t) {
            // The overtone is multiplied by both decays, so it dies away sooner than the
            // fundamental.
            return (std::sin(kTwoPi * 1150 * t) + 0.4 * std::sin(kTwoPi * 2080 * t) * Decay(t, 0.012)) *
                   Decay(t, 0.028) * velocity;
        });
    };
}

Instrument DrumDum(std::uint64_t seed) {
    return NoiseVoice(seed, [](Noise& noise, double, double) {
        OnePole slap(900);
        return Generate(0.6, [&](double t) {
            // Both membranes glide over the same 0.05 s and drop by about a third. The upper one
            // decays faster, leaving the lower one as the tail.
            return Membrane(t, 125, 82, 0.05, 0.22) + 0.3 * Membrane(t, 210, 140, 0.05, 0.08) +
                   slap.LowPass(noise.Next()) * Decay(t, 0.01) * 0.8;
        });
    });
}

Instrument DrumTek(std::uint64_t seed) {
    return NoiseVoice(seed, [](Noise& noise, double, double) {
        Biquad crack(Biquad::Kind::HighPass, 2500, 0.7);
        return Generate(0.18, [&](double t) {
            // These pitches stay fixed, without the glide of the low stroke.
            const double ring = 0.6 * std::sin(kTwoPi * 640 * t) + 0.4 * std::sin(kTwoPi * 1090 * t);
            return ring * Decay(t, 0.035) + crack.Next(noise.Next()) * Decay(t, 0.012) * 0.9;
        });
    });
}

Instrument Tambourine(std::uint64_t seed) {
    return NoiseVoice(seed, [](Noise& noise, double, double) {
        Biquad hiss(Biquad::Kind::HighPass, 7000, 0.7);
        return Generate(0.25, [&](double t) {
            const double jingle =
                std::sin(kTwoPi * 5230 * t) + std::sin(kTwoPi * 6870 * t) + std::sin(kTwoPi * 8120 * t);
            // The jingles shiver as they knock together.
            const double shiver = 0.6 + 0.4 * std::sin(kTwoPi * 38 * t);
            return (hiss.Next(noise.Next()) * 1.2 + jingle * 0.12 * shiver) * Decay(t, 0.06);
        });
    });
}

Instrument LowTom(std::uint64_t seed) {
    return NoiseVoice(seed, [](Noise& noise, double, double) {
        OnePole thud(300);
        return Generate(0.9, [&](double t) {
            return Membrane(t, 95, 68, 0.12, 0.3) + thud.LowPass(noise.Next()) * Decay(t, 0.05) * 0.6;
        });
    });
}

Instrument WaterDrop() {
    return [](double frequency, double, double velocity) {
        Oscillator sine(Waveform::Sine);
        return Generate(0.2, [&](double t) {
            // The pitch rises to 1.9 times the note, almost an octave. The oscillator is given the
            // current frequency for each sample, so it must be stepped once per sample, in order.
            return sine.Next(ExpSweep(frequency, frequency * 1.9, t, 0.03)) * std::min(1.0, t / 0.001) *
                   Decay(t, 0.045) * velocity;
        });
    };
}

Instrument FingerCymbal() {
    // The long damp lets short steps ring on: a note held 0.25 s lasts 1.75 s. Bell's limit of
    // five times ring caps it at 3.5 s.
    return Bell({.ratio = 2.76, .index = 1.4, .indexDecay = 0.1, .ring = 0.7, .damp = 1.5});
}

}  // namespace synth
