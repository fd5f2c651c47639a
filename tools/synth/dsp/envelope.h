#pragma once
// Amplitude and pitch shapes over time.
namespace synth {

// Attack, decay to the sustain level while the note is held, release after it ends (seconds).
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;

    // Level at time t of a note held for noteLength seconds.
    double At(double t, double noteLength) const;
    double TotalLength(double noteLength) const { return noteLength + release; }
};

// exp(-t / timeConstant): a natural decay; 0 before t = 0 (a sound that has not started).
double Decay(double t, double timeConstant);
// 1 until start, then a natural decay (a sound held, then let go).
double DecayFrom(double t, double start, double timeConstant);
// Glides from one value to another over duration along an exponential curve (musical for pitch).
double ExpSweep(double from, double to, double t, double duration);
// 0 → 1 → 0 over duration, smooth (a raised-cosine bump), 0 outside.
double Bump(double t, double duration);

}  // namespace synth
