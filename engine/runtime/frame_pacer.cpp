/*
 * Paces a loop against a moving deadline kept in performance-counter units, where a zero period
 * means no pacing and a zero deadline means none is set yet.
 */
#include "engine/runtime/frame_pacer.h"

#include <SDL.h>

namespace eng {

namespace {
// SDL_Delay may oversleep by about this much; the rest of the wait spins.
constexpr std::uint64_t kSpinMilliseconds = 2;
}  // namespace

FramePacer::FramePacer() : countsPerSecond_(SDL_GetPerformanceFrequency()) {}

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 0;
    period_ = targetFrameRate_ > 0 ? countsPerSecond_ / static_cast<std::uint64_t>(targetFrameRate_) : 0;
    deadline_ = 0;
}

void FramePacer::WaitForNextFrame() {
    if (period_ == 0) return;
    std::uint64_t now = SDL_GetPerformanceCounter();
    // The first call, or one over a period late, only sets a new deadline and returns without
    // waiting.
    if (deadline_ == 0 || now > deadline_ + period_) {
        deadline_ = now + period_;
        return;
    }
    const std::uint64_t spin = countsPerSecond_ * kSpinMilliseconds / 1000;
    while (now + spin < deadline_) {
        SDL_Delay(static_cast<Uint32>((deadline_ - now - spin) * 1000 / countsPerSecond_));
        now = SDL_GetPerformanceCounter();
    }
    while (SDL_GetPerformanceCounter() < deadline_) {
    }
    // Stepping from the old deadline, not from now, keeps small delays from adding up.
    deadline_ += period_;
}

}  // namespace eng
