#pragma once
// The last stage of the mix, on the audio thread. The voices arrive summed in float, unclipped; the
// bus lowers the sum by a fixed headroom, the same for music and effects, and a peak limiter holds
// whatever still rises past the ceiling under it, so no pile-up of voices ever clips.
#include <span>

namespace eng {

class MixBus {
public:
    // Sized so that the overlaps a run makes (a rope, a pickup and a combo over the music) stay
    // under the ceiling untouched; the limiter is there for the rarer pile-ups.
    static constexpr float kHeadroom = 0.5f;  // -6 dB
    static constexpr float kCeiling = 0.89f;  // -1 dBFS, the level every clip is mastered to
    // The limiter lets go with this time constant once the peak has passed.
    static constexpr float kReleaseSeconds = 0.08f;

    MixBus(int frequency, int channels);

    // Interleaved frames of the bus's channel count, in place.
    void Process(std::span<float> samples);
    // 1 while the limiter rests.
    float limiterGain() const { return gain_; }

private:
    int channels_;
    float release_;  // share of the way back to 1 the gain goes per frame
    float gain_ = 1;
};

}  // namespace eng
