/*
 * Turns cut-off and Q into coefficients and runs the biquad sample by sample. Setting a cut-off
 * replaces only the coefficients and keeps the delay state, so a sweep carries on without a
 * restart.
 */
#include "tools/synth/dsp/filter.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/dsp/signal.h"

namespace synth {
namespace {
double SafeCutoff(double hz) {
    // The upper limit is 19845 Hz, short of half the sample rate.
    return std::clamp(hz, 10.0, 0.45 * kSampleRate);
}
}  // namespace

void OnePole::SetCutoff(double hz) {
    // At 1000 Hz this is 1 - exp(-0.1425), about 0.13, so each sample moves the state 13 % of the
    // way to the input.
    coefficient_ = 1.0 - std::exp(-kTwoPi * SafeCutoff(hz) / kSampleRate);
}

void Biquad::Set(double cutoff, double q) {
    const double w0 = kTwoPi * SafeCutoff(cutoff) / kSampleRate;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    switch (kind_) {
        case Kind::LowPass:
            b0_ = b2_ = (1.0 - cosW) / 2.0 / a0;
            b1_ = (1.0 - cosW) / a0;
            break;
        case Kind::HighPass:
            b0_ = b2_ = (1.0 + cosW) / 2.0 / a0;
            b1_ = -(1.0 + cosW) / a0;
            break;
        case Kind::BandPass:
            b0_ = alpha / a0;
            b1_ = 0;
            b2_ = -alpha / a0;
            break;
    }
    a1_ = -2.0 * cosW / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::Next(double x) {
    // Transposed direct form II.
    const double y = b0_ * x + z1_;
    // z1_ needs the previous z2_, so it must be updated first.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

}  // namespace synth
