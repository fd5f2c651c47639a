#include "engine/runtime/frame_timer.h"

#include <algorithm>

namespace eng {

FrameTimer::FrameTimer(std::uint64_t countsPerSecond, float firstFrameTime)
    : countsPerSecond_(static_cast<double>(countsPerSecond)), firstFrameTime_(firstFrameTime) {}

float FrameTimer::Tick(std::uint64_t now) {
    const bool first = !started_;
    const std::uint64_t previous = previous_;
    started_ = true;
    previous_ = now;
    if (first) return firstFrameTime_;
    const double seconds = now > previous ? static_cast<double>(now - previous) / countsPerSecond_ : 0.0;
    return std::min(static_cast<float>(seconds), kMaxFrameTime);
}

}  // namespace eng
