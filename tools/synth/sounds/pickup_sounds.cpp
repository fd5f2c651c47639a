/*
 * Makes the sounds for pickups, rewards and the menu click in two ways. Noisy or sliding sounds
 * are computed sample by sample, with filters and oscillators kept outside the lambda so that
 * their state lasts. Tuned ones place instrument notes on a timeline through Arpeggio, which
 * Fanfare builds on. Layers are summed with MixInto, and where a room is used it comes last so
 * that it covers the whole mix.
 */
#include <cmath>
#include <cstdint>
#include <initializer_list>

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

// The parsed note is used without a check, so the name must be one that ParseNote accepts, such as
// "B5" or "F#3".
double Note(const char* name) {
    return NoteFrequency(*ParseNote(name));
}

// A bright chime partial set: the fundamental with its octave and twelfth.
double Chime(double frequency, double t, double ring) {
    // The overtones fade faster than the fundamental, so the chime starts bright and ends pure.
    // The 2 ms ramp avoids a click. The result depends on t alone, so a caller can delay a chime
    // just by subtracting from t.
    return (std::sin(kTwoPi * frequency * t) + 0.3 * std::sin(kTwoPi * 2 * frequency * t) * Decay(t, ring * 0.5) +
            0.12 * std::sin(kTwoPi * 3 * frequency * t) * Decay(t, ring * 0.3)) *
           std::min(1.0, t / 0.002) * Decay(t, ring);
}

// Notes one after another, each on its own voice, every `gap` seconds.
Signal Arpeggio(const Instrument& voice, std::initializer_list<const char*> notes, double gap, double held,
                double velocity = 1.0) {
    Signal out;
    std::size_t i = 0;
    // Note i starts at gap * i whatever held is, so with a gap shorter than the note the voices
    // overlap instead of cutting each other off.
    for (const char* name : notes)
        MixInto(out, voice(Note(name), held, velocity), SamplesFor(gap * static_cast<double>(i++)));
    return out;
}

// A brass run of steps seconds per note, then a held chord over a cymbal splash.
Signal Fanfare(std::initializer_list<const char*> run, double step, std::initializer_list<const char*> chord,
               std::uint64_t cymbalSeed) {
    const Instrument brass = Pad({.waveform = Waveform::Saw,
                                  .detuneCents = 6,
                                  .cutoff = 1400,
                                  .cutoffOpening = 2600,
                                  .envelope = {0.025, 0.25, 0.75, 0.25},
                                  .vibratoHz = 5.5,
                                  .vibratoDepth = 0.004});
    Signal out = Arpeggio(brass, run, step, 0.1);
    // The chord takes the slot after the last run note: three notes of 0.13 s put it at 0.39 s.
    // The cymbal is mixed in at the same moment.
    const double chordAt = step * static_cast<double>(run.size());
    // The chord notes sound together, so each is played at 0.6 where the run notes use 1.0.
    for (const char* note : chord) MixInto(out, brass(Note(note), 0.75, 0.6), SamplesFor(chordAt));
    Noise noise(cymbalSeed);
    Biquad sparkle(Biquad::Kind::HighPass, 6000, 0.7);
    const Signal cymbal = Generate(1.0, [&](double t) { return sparkle.Next(noise.Next()) * Decay(t, 0.35) * 0.25; });
    MixInto(out, cymbal, SamplesFor(chordAt));
    return WithRoom(out, 0.5, {.roomSize = 0.7, .damping = 0.4}, 0.5);
}

}  // namespace

Signal Coin() {
    const double first = Note("B5"), second = Note("E6");
    // The second note enters 75 ms in. Before that it gets a negative time, which the ramp in
    // Chime does not stop, so its silence rests on Decay.
    return Generate(0.55, [&](double t) { return 0.8 * Chime(first, t, 0.045) + Chime(second, t - 0.075, 0.16); });
}

Signal Pepper() {
    Noise noise(31), crackles(32);
    Biquad hiss(Biquad::Kind::HighPass, 3200, 0.7), tame(Biquad::Kind::LowPass, 9000, 0.7);
    Biquad pop(Biquad::Kind::BandPass, 2400, 2.0);
    Oscillator rise(Waveform::Saw);
    OnePole riseTone(2500);
    double crackle = 0;
    return Generate(0.75, [&](double t) {
        // Fat spitting in the pan: sparse pops over a steady hiss.
        if (crackles.Unit() < 0.0025) crackle = 0.6 + 0.4 * crackles.Unit();
        // Each pop fades by 1.5% per sample and halves in about 46 samples, roughly 1 ms at 44.1
        // kHz, so it stays a short spit.
        crackle *= 0.985;
        const double sizzle = tame.Next(hiss.Next(noise.Next())) * (0.8 + 0.2 * std::sin(kTwoPi * 9 * t));
        const double spit = pop.Next(noise.Next()) * crackle * 4.0;
        // This envelope covers only the sizzle and pops. The rising saw has its own Bump and is
        // added outside it.
        const double level = std::min(1.0, t / 0.012) * DecayFrom(t, 0.45, 0.09);
        const double fwip = riseTone.LowPass(rise.Next(ExpSweep(380, 1700, t, 0.16))) * Bump(t, 0.2) * 0.35;
        return (sizzle * 0.9 + spit) * level + fwip;
    });
}

Signal Sprint() {
    Noise noise(41);
    Biquad band(Biquad::Kind::BandPass, 300, 1.1);
    Oscillator engine(Waveform::Saw);
    Biquad engineTone(Biquad::Kind::LowPass, 1800, 1.2);
    return Generate(0.6, [&](double t) {
        // The air band and the engine tone below climb over nearly the same time, 0.42 and 0.4 s,
        // so they are heard as one acceleration. The low kick marks the start.
        band.Set(ExpSweep(300, 3200, t, 0.42), 1.1);
        const double air = band.Next(noise.Next()) * 2.0 * std::min(1.0, t / 0.05) * DecayFrom(t, 0.35, 0.08);
        const double tone = engineTone.Next(engine.Next(ExpSweep(180, 820, t, 0.4))) * Bump(t, 0.5) * 0.5;
        const double kick = std::sin(kTwoPi * ExpSweep(140, 60, t, 0.06) * t) * Decay(t, 0.05) * 0.7;
        return air + tone + kick;
    });
}

Signal Combo() {
    const Instrument blip = Lead({.waveform = Waveform::Square,
                                  .pulseWidth = 0.25,
                                  .cutoff = 6000,
                                  .vibratoDepth = 0,
                                  .envelope = {0.002, 0.05, 0.5, 0.06}});
    const Signal notes = Arpeggio(blip, {"G5", "B5", "D6", "G6"}, 0.06, 0.05);
    // One quiet repeat keeps it sparkling after the last note.
    Signal out = notes;
    // The notes start at 0, 0.06, 0.12 and 0.18 s, so the repeat begins under the third and its
    // last note comes at 0.3 s. It is read from the untouched notes while out is changed.
    MixInto(out, notes, SamplesFor(0.12), 0.3);
    return out;
}

Signal Revive() {
    const Instrument bell = Bell({.ratio = 3.01, .index = 1.2, .indexDecay = 0.2, .ring = 0.6, .damp = 0.5});
    Signal out = Arpeggio(bell, {"C5", "E5", "G5", "B5", "C6", "E6", "G6"}, 0.1, 0.4, 0.8);
    Oscillator a(Waveform::Sine), b(Waveform::Sine);
    const Signal shimmer = Generate(1.3, [&](double t) {
        const double f = Note("C6");
        // The two sines sit near C6 and the G above it. One is 0.3% sharp and the other 0.3% flat,
        // so they beat slowly against the bells.
        return (a.Next(f * 1.003) + b.Next(f * 1.5 * 0.997)) * Bump(t, 1.3) * 0.25;
    });
    MixInto(out, shimmer);
    return WithRoom(out, 0.6, {.roomSize = 0.75, .damping = 0.3}, 0.6);
}

Signal Reward() {
    // A little brass section: ta-ta-taaa.
    return Fanfare({"G4", "C5", "E5"}, 0.13, {"C5", "E5", "G5", "C6"}, 51);
}

Signal NewRecord() {
    // Longer and higher than a reward: the brass climbs an octave before the chord rings out.
    return Fanfare({"C5", "E5", "G5", "A5", "B5"}, 0.1, {"E5", "G5", "C6", "E6"}, 53);
}

Signal UiClick() {
    Noise noise(61);
    OnePole tick(4000);
    return Generate(0.07, [&](double t) {
        const double body = std::sin(kTwoPi * 1650 * t) + 0.4 * std::sin(kTwoPi * 3300 * t);
        // The sines start at zero and need no ramp. The noise is gone within a few milliseconds
        // and gives only the edge of the click.
        return body * Decay(t, 0.008) + tick.HighPass(noise.Next()) * Decay(t, 0.0015) * 0.8;
    });
}

}  // namespace synth
