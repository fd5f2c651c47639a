/*
 * Turns successive counter readings into frame times, keeping the last reading between calls.
 */
#include "engine/runtime/frame_timer.h"

#include <algorithm>

namespace eng {

FrameTimer::FrameTimer(std::uint64_t countsPerSecond, double firstFrameTime)
    : countsPerSecond_(static_cast<double>(countsPerSecond)), firstFrameTime_(firstFrameTime) {}

double FrameTimer::Tick(std::uint64_t now) {
    const bool first = !started_;
    const std::uint64_t previous = previous_;
    started_ = true;
    previous_ = now;
    if (first) return firstFrameTime_;
    // The subtraction is unsigned, so a reading that does not advance must give 0 instead of
    // wrapping to a huge time.
    const double seconds = now > previous ? static_cast<double>(now - previous) / countsPerSecond_ : 0.0;
    return std::min(seconds, kMaxFrameTime);
}

}  // namespace eng
