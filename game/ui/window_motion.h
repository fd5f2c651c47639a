#pragma once
// How a window comes and goes: it pops in with a slight overshoot and fades out before it is
// destroyed. Runs on unscaled time, so windows still move while the game is paused.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {
class CanvasGroup;
}

namespace vs {

class WindowMotion : public eng::Behaviour {
public:
    static constexpr float kPopInSeconds = 0.25f;
    static constexpr float kFadeOutSeconds = 0.15f;
    // Where the pop-in starts, as a share of the window's size.
    static constexpr float kPopInStartScale = 0.6f;

    // The window's size share at a moment of its pop-in (1 from kPopInSeconds on).
    static float PopInScale(float seconds);

    void Awake() override;
    void Update() override;

    // Fades the window out and then destroys it; the pointer passes through it meanwhile.
    void FadeOutAndDestroy();
    bool isClosing() const { return closing_; }

private:
    // Scales the window's content about each part's own pivot; the root canvas always covers
    // the screen, so its children carry the motion.
    void ShowScale(float share);

    struct Part {
        eng::Ref<eng::Transform> transform;
        eng::Vec3 restScale;
    };
    std::vector<Part> parts_;
    eng::CanvasGroup* group_ = nullptr;
    float elapsed_ = 0;
    bool popping_ = true;
    bool closing_ = false;
};

}  // namespace vs
