#pragma once
// Band-limited oscillators (poly-BLEP for the square and saw edges) whose frequency may change
// every sample, for pitch sweeps and vibrato.
namespace synth {

enum class Waveform { Sine, Square, Saw, Triangle };

class Oscillator {
public:
    explicit Oscillator(Waveform waveform, double phase = 0, double pulseWidth = 0.5)
        : waveform_(waveform), phase_(phase), pulseWidth_(pulseWidth) {}
    // The next sample at this frequency (Hz), in [-1, 1].
    double Next(double frequency);

private:
    Waveform waveform_;
    double phase_;  // 0..1
    double pulseWidth_;
};

}  // namespace synth
