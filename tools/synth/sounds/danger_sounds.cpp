/*
 * Makes the alarm, the bullet's pass, two body blows and the losing tune. The bullet sounds are
 * computed sample by sample, with one envelope shaping the whole mix. The blows layer extra parts
 * onto a shared thump and saturate last, so that the layers are squeezed together as one impact.
 * The losing tune instead places instrument notes on a timeline and adds a room at the end.
 */
#include <cmath>

#include "tools/synth/dsp/envelope.h"
#include "tools/synth/dsp/filter.h"
#include "tools/synth/dsp/noise.h"
#include "tools/synth/dsp/oscillator.h"
#include "tools/synth/music/instrument.h"
#include "tools/synth/music/note.h"
#include "tools/synth/sounds/effect_tools.h"
#include "tools/synth/sounds/sounds.h"

namespace synth {
namespace {

// A body blow: a falling sine thump with a burst of low noise.
Signal Thump(double from, double to, double glide, double ring, double dustCutoff, std::uint64_t seed) {
    Noise noise(seed);
    OnePole dust(dustCutoff);
    Oscillator body(Waveform::Sine);
    // The length follows the ring time, so a longer ring is not cut short: 0.09 gives 0.45 s. The
    // noise fades faster than the thump and leaves the low tone to finish alone.
    return Generate(ring * 5.0, [&](double t) {
        return body.Next(ExpSweep(from, to, t, glide)) * Decay(t, ring) +
               dust.LowPass(noise.Next()) * Decay(t, ring * 0.4) * 1.5;
    });
}

}  // namespace

Signal BulletWarning() {
    Oscillator tone(Waveform::Square);
    OnePole soften(3500);
    constexpr double kSpacing = 0.16, kBeep = 0.12;
    return Generate(0.78, [&](double t) {
        // Picks the beep and the time within it: t = 0.2 gives beep 1 and local 0.04. The cap at 3
        // lets the last beep run past its 0.16 s slot, from 0.48 to 0.68 s.
        const int beep = std::min(3, static_cast<int>(t / kSpacing));
        const double local = t - beep * kSpacing;
        const double length = beep == 3 ? 0.2 : kBeep;
        // Each beep is three semitones above the one before: about 760, 904, 1075 and 1278 Hz.
        const double base = 760.0 * std::pow(2.0, beep * 3.0 / 12.0);
        const double pitch = ExpSweep(base, base * 1.25, local, length);
        // The clamp at 0 keeps the gaps silent. At local 0.15 in a short beep the unclamped value
        // would be -2, and the tone would come back inverted.
        const double gate = std::min(1.0, local / 0.003) * std::clamp((length - local) / 0.015, 0.0, 1.0);
        return soften.LowPass(tone.Next(pitch)) * gate * (0.85 + 0.15 * std::sin(kTwoPi * 28 * t));
    });
}

Signal BulletFly() {
    Noise noise(71);
    Biquad air(Biquad::Kind::BandPass, 1800, 2.0);
    Oscillator whine(Waveform::Saw);
    OnePole whineTone(2200);
    constexpr double kSeconds = 0.55, kPass = 0.22;  // when it passes the ear
    return Generate(kSeconds, [&](double t) {
        air.Set(ExpSweep(1800, 700, t, kSeconds), 2.0);
        // The drop in pitch is centred on the pass: it starts 0.06 s before kPass, at 0.16 s, and
        // ends at 0.28 s.
        const double doppler = ExpSweep(1000, 520, t - kPass + 0.06, 0.12);
        const double level = std::min(1.0, (t / kPass) * (t / kPass)) * DecayFrom(t, kPass, 0.09);
        const double spin = 0.8 + 0.2 * std::sin(kTwoPi * 40 * t);
        return (air.Next(noise.Next()) * 2.5 + whineTone.LowPass(whine.Next(doppler)) * 0.4) * level * spin;
    });
}

Signal Hit() {
    Signal out = Thump(190, 50, 0.12, 0.09, 2200, 81);
    Oscillator crack(Waveform::Square);
    OnePole crackTone(2500);
    MixInto(out, Generate(0.05, [&](double t) {
                return crackTone.LowPass(crack.Next(ExpSweep(320, 120, t, 0.03))) * Decay(t, 0.012) * 0.5;
            }));
    Saturate(out, 2.0);
    return out;
}

Signal Fall() {
    // This thump lasts 0.8 s. The bounce starts at 0.17 s and lasts 0.35 s, so it ends before the
    // first one does.
    Signal out = Thump(95, 40, 0.25, 0.16, 500, 91);
    // The body bounces once.
    MixInto(out, Thump(110, 50, 0.12, 0.07, 600, 92), SamplesFor(0.17), 0.35);
    Saturate(out, 1.6);
    return out;
}

Signal GameOver() {
    PadTone horn{.waveform = Waveform::Saw,
                 .detuneCents = 5,
                 .cutoff = 650,
                 .cutoffOpening = 1500,
                 .envelope = {0.03, 0.2, 0.8, 0.12}};
    const Instrument step = Pad(horn);
    // Only the long final note gets vibrato and the slower release, so step is built before these
    // changes and last after them.
    horn.vibratoHz = 5.5;
    horn.vibratoDepth = 0.018;
    horn.envelope.release = 0.35;
    const Instrument last = Pad(horn);
    Signal out;
    const char* falling[] = {"G3", "F#3", "F3"};
    for (int i = 0; i < 3; ++i)
        MixInto(out, step(NoteFrequency(*ParseNote(falling[i])), 0.3, 1.0), SamplesFor(0.33 * i));
    // The last note keeps the 0.33 s spacing: starts at 0, 0.33 and 0.66 s put it at 0.99 s.
    MixInto(out, last(NoteFrequency(*ParseNote("E3")), 0.95, 1.0), SamplesFor(0.99));
    return WithRoom(out, 0.35, {.roomSize = 0.6, .damping = 0.5}, 0.4);
}

}  // namespace synth
