#pragma once
// Deterministic white noise (xorshift64*), so every build renders the same bytes.
#include <cstdint>

namespace synth {

class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    // Uniform in [-1, 1).
    double Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }
    // Uniform in [0, 1).
    double Unit() { return 0.5 * (Next() + 1.0); }

private:
    std::uint64_t state_;
};

}  // namespace synth
