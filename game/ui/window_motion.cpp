/*
 * Animates a window's opening and closing with one clock, elapsed_, and two flags that tell Update
 * which phase it is in. Awake hides the window and records its children's scales, and Update then
 * grows them until the pop-in ends. FadeOutAndDestroy switches to the closing phase, whose last
 * Update destroys the object.
 */
#include "game/ui/window_motion.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace vs {
namespace {

// Ease-out with overshoot: rises past 1 near the end and settles back on 1.
float EaseOutBack(float t) {
    // Makes the curve start at 0, peak at about 1.1 near t = 0.58 and end at 1.
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1;
    return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
}

}  // namespace

float WindowMotion::PopInScale(float seconds) {
    const float t = std::clamp(seconds / kPopInSeconds, 0.0f, 1.0f);
    // With a start of 0.6 the share peaks at about 0.6 + 0.4 * 1.1 = 1.04; the clamp holds it at 1
    // afterwards.
    return kPopInStartScale + (1 - kPopInStartScale) * EaseOutBack(t);
}

void WindowMotion::Awake() {
    group_ = gameObject().GetComponent<eng::CanvasGroup>();
    if (!group_) group_ = &gameObject().AddComponent<eng::CanvasGroup>();
    group_->alpha = 0;
    const eng::Transform& root = transform();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        eng::Transform* part = root.GetChild(i);
        parts_.push_back({part, part->localScale()});
    }
    ShowScale(PopInScale(0));
}

void WindowMotion::Update() {
    if (!popping_ && !closing_) return;
    elapsed_ += scene().time().unscaledDeltaTime();
    if (closing_) {
        group_->alpha = std::max(0.0f, 1 - elapsed_ / kFadeOutSeconds);
        if (elapsed_ >= kFadeOutSeconds) scene().Destroy(&gameObject());
        return;
    }
    // The window is fully opaque by the time the overshoot peaks.
    group_->alpha = std::min(1.0f, 2 * elapsed_ / kPopInSeconds);
    ShowScale(PopInScale(elapsed_));
    popping_ = elapsed_ < kPopInSeconds;
    if (!popping_) parts_.clear();
}

void WindowMotion::FadeOutAndDestroy() {
    // A second call must not restart the clock and prolong the fade.
    if (closing_) return;
    // A window switched off neither wakes nor updates: it has nothing to fade.
    if (!group_ || !gameObject().activeInHierarchy()) {
        scene().Destroy(&gameObject());
        return;
    }
    closing_ = true;
    // Closing during the pop-in leaves the parts at the scale they have reached.
    popping_ = false;
    elapsed_ = 0;
    group_->interactable = false;
    group_->blocksRaycasts = false;
    if (auto* canvas = gameObject().GetComponent<eng::Canvas>()) canvas->raycasterEnabled = false;
}

void WindowMotion::ShowScale(float share) {
    for (const Part& part : parts_) {
        // Multiplies the recorded scale, not the current one, so frames do not compound.
        if (eng::Transform* t = part.transform.get()) t->SetLocalScale({part.restScale.x * share, part.restScale.y * share, part.restScale.z});
    }
}

}  // namespace vs
