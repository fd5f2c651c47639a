/*
 * Produces one sample per call from a running phase, then advances the phase by the cycles that
 * pass in one sample, so a frequency change bends the pitch without a jump in the wave. Saw and
 * square edges are rounded by PolyBlep; sine and triangle have no steps and skip it.
 */
#include "tools/synth/dsp/oscillator.h"

#include <cmath>

#include "tools/synth/dsp/signal.h"

namespace synth {
namespace {

// Smooths a unit step at phase 0 spread over one sample of width dt.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::Next(double frequency) {
    // The cap of half a cycle per sample also keeps PolyBlep's two windows from overlapping.
    const double dt = std::fmin(frequency / kSampleRate, 0.5);
    double value = 0;
    switch (waveform_) {
        case Waveform::Sine:
            value = std::sin(kTwoPi * phase_);
            break;
        case Waveform::Saw:
            // At phase 0 the raw saw is -1 and so is PolyBlep, which gives 0, the middle of the
            // jump.
            value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            break;
        case Waveform::Square: {
            value = phase_ < pulseWidth_ ? 1.0 : -1.0;
            // The second term shifts the phase so that the falling edge at pulseWidth_ lands on 0.
            value += PolyBlep(phase_, dt) - PolyBlep(std::fmod(phase_ + 1.0 - pulseWidth_, 1.0), dt);
            break;
        }
        case Waveform::Triangle:
            value = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return value;
}

}  // namespace synth
