#pragma once
// Real frame times from performance-counter readings, for window mode.
#include <cstdint>

namespace eng {

class FrameTimer {
public:
    // Longer frames (a debugger stop, a dragged window) count as this, so the game never leaps.
    static constexpr double kMaxFrameTime = 0.1;

    // firstFrameTime: what the first Tick reports, as there is no previous frame to measure from.
    FrameTimer(std::uint64_t countsPerSecond, double firstFrameTime);

    // Seconds since the previous Tick, at most kMaxFrameTime.
    double Tick(std::uint64_t now);

private:
    double countsPerSecond_;
    double firstFrameTime_;
    std::uint64_t previous_ = 0;
    bool started_ = false;
};

}  // namespace eng
