#pragma once
// Frame clock. The engine advances it once per frame: by the real frame time in a window, by exactly
// 1/60 s in headless runs, so those are deterministic.
namespace eng {

class Time {
public:
    // Starts a new frame that lasted realDelta seconds of real time.
    void Advance(float realDelta) {
        unscaledDeltaTime_ = realDelta;
        deltaTime_ = realDelta * timeScale_;
        realtimeSinceStartup_ += realDelta;
        unscaledTime_ += realDelta;
        time_ += deltaTime_;
        ++frameCount_;
    }

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled game time since start-up.
    float time() const { return time_; }
    float unscaledTime() const { return unscaledTime_; }
    float realtimeSinceStartup() const { return realtimeSinceStartup_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    long frameCount() const { return frameCount_; }

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, time_ = 0, unscaledTime_ = 0;
    float realtimeSinceStartup_ = 0;
    float timeScale_ = 1;
    long frameCount_ = 0;
};

}  // namespace eng
