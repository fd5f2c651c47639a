#pragma once
// Frame clock. The engine advances it once per frame: by the real frame time in a window, by exactly
// 1/60 s in headless runs, so those are deterministic. Times since start-up are compensated double
// sums, so hours of frames add up to the exact total instead of drifting.
#include <cmath>

namespace eng {

// A running sum that carries the rounding error of every addition along (Neumaier's method).
class SecondsSum {
public:
    void Add(double seconds) {
        const double total = sum_ + seconds;
        error_ += std::abs(sum_) >= std::abs(seconds) ? (sum_ - total) + seconds : (seconds - total) + sum_;
        sum_ = total;
    }
    double value() const { return sum_ + error_; }

private:
    double sum_ = 0, error_ = 0;
};

class Time {
public:
    // Starts a new frame that lasted realDelta seconds of real time.
    void Advance(double realDelta) {
        const double scaledDelta = realDelta * timeScale_;
        unscaledDeltaTime_ = static_cast<float>(realDelta);
        deltaTime_ = static_cast<float>(scaledDelta);
        unscaledTime_.Add(realDelta);
        time_.Add(scaledDelta);
        ++frameCount_;
    }

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled game time since start-up.
    double time() const { return time_.value(); }
    double unscaledTime() const { return unscaledTime_.value(); }
    double realtimeSinceStartup() const { return unscaledTime_.value(); }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    long frameCount() const { return frameCount_; }

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    SecondsSum time_, unscaledTime_;
    float timeScale_ = 1;
    long frameCount_ = 0;
};

}  // namespace eng
