/*
 * Builds the note renderers that the sequencer plays. A factory stores its tone settings in a
 * lambda, and each call of that lambda renders one whole note with fresh filters and oscillators.
 * Plucks and leads also keep one noise generator across calls, so their output depends on the
 * notes rendered before. Plucks and bells are cut off by Release; pads, leads and basses end with
 * their envelope, and the marimba with its own decays.
 */
#include "tools/synth/music/instrument.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/synth/dsp/filter.h"
#include "tools/synth/dsp/noise.h"

namespace synth {
namespace {

// The string loop of Karplus–Strong: a delay of one period, an averaging low-pass and an
// all-pass for the fraction of a sample the integer delay misses.
Signal PluckedString(double frequency, double seconds, const PluckTone& tone, Noise& noise) {
    // The averaging filter delays by half a sample, which is taken off the period here. At 44100
    // samples a second, 441 Hz gives 99.5: a line of 99 and a fraction of 0.5, so allPass is 1/3.
    double delay = kSampleRate / frequency - 0.5;
    auto length = static_cast<std::size_t>(delay);
    double fraction = delay - static_cast<double>(length);
    // A tiny fraction would push the all-pass coefficient towards 1, where it rings. Borrowing a
    // sample from the line avoids that: 0.05 becomes 1.05, and the coefficient drops from 0.90 to
    // -0.02.
    if (fraction < 0.1 && length > 2) {
        --length;
        fraction += 1.0;
    }
    const double allPass = (1.0 - fraction) / (1.0 + fraction);
    // Applied once per trip round the line, so ring * frequency trips multiply up to 0.001, which
    // is -60 dB. With ring 1.5 at 200 Hz that is 300 trips of about 0.977.
    const double loss = std::pow(10.0, -3.0 / (tone.ring * frequency));

    Signal line(std::max<std::size_t>(length, 2));
    OnePole colour(300 + tone.brightness * tone.brightness * 12000);
    double mean = 0;
    for (double& s : line) mean += (s = colour.LowPass(noise.Next()));
    // The averaging filter passes a constant offset unchanged, so an offset left in the noise
    // would circulate with the note and fade only through loss.
    mean /= static_cast<double>(line.size());
    for (double& s : line) s -= mean;

    Signal out(SamplesFor(seconds));
    std::size_t index = 0;
    double previous = 0, allPassIn = 0, allPassOut = 0;
    const std::size_t attack = SamplesFor(0.001);  // keeps the pluck crisp without a digital click
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = line[index];
        // Only the output is ramped; the line keeps the full sample, so the string's own decay is
        // unaffected.
        out[i] = i < attack ? x * static_cast<double>(i) / static_cast<double>(attack) : x;
        const double averaged = 0.5 * (x + previous);
        previous = x;
        // Reads the all-pass's last input and output, so allPassIn may be replaced only after this
        // line.
        allPassOut = allPass * averaged + allPassIn - allPass * allPassOut;
        allPassIn = averaged;
        line[index] = allPassOut * loss;
        index = (index + 1) % line.size();
    }
    return out;
}

// Fades a note out over damp seconds after it was held, and ends it there.
void Release(Signal& note, double held, double damp) {
    // Can only shorten the note. With damp 0 it ends at held and the loop below has nothing to do,
    // so nothing is divided by zero.
    note.resize(std::min(note.size(), SamplesFor(held + damp)), 0.0);
    for (std::size_t i = SamplesFor(held); i < note.size(); ++i) {
        const double r = (TimeOf(i) - held) / damp;
        note[i] *= (1.0 - r) * (1.0 - r);
    }
}

}  // namespace

Instrument Pluck(const PluckTone& tone) {
    // Copies of the instrument share this generator. Repeated notes therefore differ, yet the same
    // sequence of calls gives the same sound; calls must not overlap on several threads.
    auto noise = std::make_shared<Noise>(tone.seed);
    return [tone, noise](double frequency, double held, double velocity) {
        // Stops at 1.2 times ring even if the note is held longer: by then the string is down
        // about 72 dB.
        Signal note = PluckedString(frequency, std::min(held + tone.damp, tone.ring * 1.2), tone, *noise);
        Release(note, held, tone.damp);
        for (double& s : note) s *= velocity;
        return note;
    };
}

Instrument Bell(const BellTone& tone) {
    return [tone](double frequency, double held, double velocity) {
        const double length = std::min(held + tone.damp, tone.ring * 5.0);
        Signal note = Generate(length, [&](double t) {
            // Velocity scales the modulation as well as the final level, so a harder strike is
            // brighter and not just louder.
            const double index = tone.index * velocity * Decay(t, tone.indexDecay);
            const double modulator = std::sin(kTwoPi * frequency * tone.ratio * t);
            const double strike = std::min(1.0, t / 0.002);
            return std::sin(kTwoPi * frequency * t + index * modulator) * strike * Decay(t, tone.ring);
        });
        Release(note, held, tone.damp);
        for (double& s : note) s *= velocity;
        return note;
    };
}

Instrument Pad(const PadTone& tone) {
    return [tone](double frequency, double held, double velocity) {
        // 1200 cents make an octave, so the default 8 cents give a ratio of about 1.0046; the
        // outer voices sit that far below and above the middle one.
        const double detune = std::pow(2.0, tone.detuneCents / 1200.0);
        Oscillator voices[] = {Oscillator(tone.waveform, 0.0), Oscillator(tone.waveform, 0.37),
                               Oscillator(tone.waveform, 0.71)};
        const double ratios[] = {1.0 / detune, 1.0, detune};
        Biquad lowPass(Biquad::Kind::LowPass, tone.cutoff, 0.8);
        // The length already includes the release, so Release is not called. The voices and the
        // filter carry state from sample to sample, which relies on t advancing in order.
        return Generate(tone.envelope.TotalLength(held), [&](double t) {
            const double vibrato = 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
            double sum = 0;
            for (int v = 0; v < 3; ++v) sum += voices[v].Next(frequency * ratios[v] * vibrato);
            const double opening = tone.cutoffOpening * DecayFrom(t, tone.envelope.attack, tone.envelope.decay);
            lowPass.Set(tone.cutoff + opening, 0.8);
            return lowPass.Next(sum / 3.0) * tone.envelope.At(t, held) * velocity;
        });
    };
}

Instrument Lead(const LeadTone& tone) {
    auto noise = std::make_shared<Noise>(tone.seed);
    return [tone, noise](double frequency, double held, double velocity) {
        Oscillator oscillator(tone.waveform, 0.0, tone.pulseWidth);
        Biquad lowPass(Biquad::Kind::LowPass, tone.cutoff, 0.7);
        Biquad breath(Biquad::Kind::BandPass, frequency * 2.0, 1.5);
        return Generate(tone.envelope.TotalLength(held), [&](double t) {
            // The vibrato grows in from the start of the note and does not wait for the delay to
            // pass: with the default 0.25 s, half the depth is reached after 0.125 s.
            const double depth = tone.vibratoDepth * std::min(1.0, t / tone.vibratoDelay);
            const double pitch = frequency * (1.0 + depth * std::sin(kTwoPi * tone.vibratoHz * t));
            const double body = lowPass.Next(oscillator.Next(pitch));
            // Noise is drawn even when breath is 0, so the shared generator moves on by one value
            // per sample in any case.
            const double air = breath.Next(noise->Next()) * tone.breath * 3.0;
            return (body * (1.0 - 0.5 * tone.breath) + air) * tone.envelope.At(t, held) * velocity;
        });
    };
}

Instrument Marimba() {
    return [](double frequency, double held, double velocity) {
        // Rings 0.9 s past the hold, up to 1.6 s in total: a note held 0.25 s lasts 1.15 s, and
        // holding beyond 0.7 s adds nothing.
        const double length = std::min(1.6, held + 0.9);
        Signal note = Generate(length, [&](double t) {
            const double strike = std::min(1.0, t / 0.0015);
            return strike * (std::sin(kTwoPi * frequency * t) * Decay(t, 0.45) +
                             0.35 * std::sin(kTwoPi * frequency * 3.93 * t) * Decay(t, 0.07) +
                             0.12 * std::sin(kTwoPi * frequency * 9.2 * t) * Decay(t, 0.02));
        });
        for (double& s : note) s *= velocity;
        return note;
    };
}

Instrument Bass(const BassTone& tone) {
    return [tone](double frequency, double held, double velocity) {
        Oscillator sine(Waveform::Sine), triangle(Waveform::Triangle);
        // Dividing by this maps an input of 1 back to 1 whatever the drive, so drive changes the
        // colour more than the level. It must not be 0.
        const double normal = std::tanh(tone.drive);
        return Generate(tone.envelope.TotalLength(held), [&](double t) {
            const double x = sine.Next(frequency) + 0.3 * triangle.Next(frequency);
            return std::tanh(tone.drive * x) / normal * tone.envelope.At(t, held) * velocity;
        });
    };
}

}  // namespace synth
