#pragma once
// Voices for the sequencer. An instrument renders one note: its frequency (Hz; ignored by
// unpitched drums), how long it is held (seconds) and its velocity (0..1). The signal includes
// the note's release tail.
#include <cstdint>
#include <functional>

#include "tools/synth/dsp/envelope.h"
#include "tools/synth/dsp/oscillator.h"
#include "tools/synth/dsp/signal.h"

namespace synth {

using Instrument = std::function<Signal(double frequency, double held, double velocity)>;

// A plucked string (Karplus–Strong): harp, guitar, oud, pizzicato bass.
struct PluckTone {
    double brightness = 0.6;  // 0..1: the colour of the pluck
    double ring = 1.5;        // seconds to fade by 60 dB while held
    double damp = 0.12;       // seconds to fall silent once released
    std::uint64_t seed = 1;
};
Instrument Pluck(const PluckTone& tone);

// Two-operator FM: bells, glass, electric piano.
struct BellTone {
    double ratio = 3.5;        // modulator / carrier frequency
    double index = 2.0;        // brightness at the strike
    double indexDecay = 0.25;  // seconds for the brightness to fade
    double ring = 1.2;         // amplitude time constant, seconds
    double damp = 0.3;         // seconds to fall silent once released
};
Instrument Bell(const BellTone& tone);

// Detuned oscillators through a low-pass: pads, drones, brass.
struct PadTone {
    Waveform waveform = Waveform::Saw;
    double detuneCents = 8;
    double cutoff = 1200;
    double cutoffOpening = 0;  // extra cut-off at the attack, fading over the decay
    Adsr envelope{0.4, 0.6, 0.8, 0.8};
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the frequency
};
Instrument Pad(const PadTone& tone);

// A single oscillator with delayed vibrato and optional breath noise: flute, ocarina, reed.
struct LeadTone {
    Waveform waveform = Waveform::Triangle;
    double pulseWidth = 0.5;
    double cutoff = 5000;
    double vibratoHz = 5.0;
    double vibratoDepth = 0.006;
    double vibratoDelay = 0.25;
    double breath = 0;  // 0..1 noise blown into the tone
    Adsr envelope{0.04, 0.2, 0.85, 0.12};
    std::uint64_t seed = 1;
};
Instrument Lead(const LeadTone& tone);

// Struck bar: a fundamental and two quickly fading overtones.
Instrument Marimba();

// Round low bass: sine and triangle, gently driven.
struct BassTone {
    double drive = 1.5;
    Adsr envelope{0.006, 0.25, 0.6, 0.08};
};
Instrument Bass(const BassTone& tone);

}  // namespace synth
