#pragma once
// Holds a window-mode loop to a target frame rate: sleeps for most of the wait, then spins for the
// last moment, because SDL_Delay wakes up to a few milliseconds late.
#include <cstdint>

namespace eng {

class FramePacer {
public:
    FramePacer();
    // 0 or less: no pacing.
    void SetTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return targetFrameRate_; }

    // Returns when one frame period has passed since the previous frame's deadline. A loop that
    // fell behind by more than a frame starts afresh instead of rushing to catch up.
    void WaitForNextFrame();

private:
    std::uint64_t countsPerSecond_;
    std::uint64_t period_ = 0;
    std::uint64_t deadline_ = 0;
    int targetFrameRate_ = 0;
};

}  // namespace eng
