/*
 * Computes envelope levels and pitch glides directly from the time asked for. Nothing is
 * remembered between calls, so samples may be evaluated in any order.
 */
#include "tools/synth/dsp/envelope.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/dsp/signal.h"

namespace synth {
namespace {

double HeldLevel(const Adsr& e, double t) {
    if (t < e.attack) return t / e.attack;
    const double d = (t - e.attack) / std::max(e.decay, 1e-6);
    // Exponential approach to the sustain level, 99 % there after the decay time.
    return e.sustain + (1.0 - e.sustain) * std::exp(-4.6 * d);
}

}  // namespace

double Adsr::At(double t, double noteLength) const {
    if (t < 0) return 0;
    if (t < noteLength) return HeldLevel(*this, t);
    // Release starts from the level actually reached: a 2.5 ms note with a 5 ms attack falls from
    // 0.5, without a jump.
    const double fromLevel = HeldLevel(*this, noteLength);
    const double r = (t - noteLength) / std::max(release, 1e-6);
    // The linear factor brings the level to exactly 0 at r = 1, where exp(-3) alone would leave
    // about 5 %.
    return r >= 1 ? 0 : fromLevel * (1.0 - r) * std::exp(-3.0 * r);
}

double Decay(double t, double timeConstant) {
    return t < 0 ? 0 : std::exp(-t / timeConstant);
}

double DecayFrom(double t, double start, double timeConstant) {
    return t < start ? 1.0 : std::exp(-(t - start) / timeConstant);
}

double ExpSweep(double from, double to, double t, double duration) {
    const double x = std::clamp(t / duration, 0.0, 1.0);
    // Equal times give equal ratios: 200 to 800 passes 400 halfway. Neither end may be 0.
    return from * std::pow(to / from, x);
}

double Bump(double t, double duration) {
    if (t <= 0 || t >= duration) return 0;
    return 0.5 - 0.5 * std::cos(kTwoPi * t / duration);
}

}  // namespace synth
