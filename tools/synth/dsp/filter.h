#pragma once
// One-pole and biquad (RBJ cookbook) filters. Cut-offs may be changed every sample for sweeps.
namespace synth {

class OnePole {
public:
    explicit OnePole(double cutoff) { SetCutoff(cutoff); }
    void SetCutoff(double hz);
    double LowPass(double x) { return state_ += coefficient_ * (x - state_); }
    double HighPass(double x) { return x - LowPass(x); }

private:
    double coefficient_ = 1;
    double state_ = 0;
};

class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double cutoff, double q = 0.707) : kind_(kind) { Set(cutoff, q); }
    void Set(double cutoff, double q);
    double Next(double x);

private:
    Kind kind_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace synth
