/*
 * Animates a prompt with two independent routines started on each enable: one stretches it open
 * vertically, the other rewrites its text on a timer.
 */
#include "game/hud/finding.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progress/localization.h"

namespace vs {

std::string FindingTextAt(const std::string& base, int step) {
    constexpr int kSteps = 4;
    // The double remainder keeps negative steps in range: step 5 gives 2 dots, and step -1 gives
    // 4, which stands for none.
    const int dots = (step % kSteps + kSteps) % kSteps + 1;
    return dots == kSteps ? base : base + std::string(dots, '.');
}

void Finding::Awake() {
    const Localization* localization = Localization::existing();
    // Read once, so a later language change doesn't reach this prompt; without a Localization the
    // Chinese text is used.
    base_ = localization && localization->language == Language::English ? "Finding" : "匹配中";
}

void Finding::OnEnable() {
    StartRoutine(PopUp());
    StartRoutine(RunDots());
}

eng::Routine Finding::PopUp() {
    eng::RectTransform* prompt = findingPrompt.get();
    if (!prompt) co_return;
    for (float scale = 0;; scale += kPopSpeed * scene().time().deltaTime()) {
        prompt->transform().SetLocalScale({1, std::min(scale, 1.0f), 1});
        // Tested after placing, so the last frame shows a scale of exactly 1.
        if (scale >= 1) break;
        co_await eng::NextFrame{};
    }
}

eng::Routine Finding::RunDots() {
    eng::Text* text = findingText.get();
    if (!text) co_return;
    // Ends with the prompt: a disabled owner stops its routines.
    for (int step = 0;; ++step) {
        text->SetText(FindingTextAt(base_, step));
        co_await eng::Seconds{kDotSeconds};
    }
}

}  // namespace vs
