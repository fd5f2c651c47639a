/*
 * Moves the match-place panel with one routine, started by Show: a progress value climbs to 1,
 * rests, and falls back to 0, while place turns it into a position. It runs on unscaled time.
 */
#include "game/ui/end_of_run/result_tip_ui.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vs {

void ResultTipUI::Show(const std::string& tip) {
    if (eng::Text* text = tipText.get()) text->SetText(tip);
    StartRoutine(SlideInAndOut());
}

eng::Routine ResultTipUI::SlideInAndOut() {
    eng::RectTransform* panel = tipTrans.get();
    const eng::Vec2 from = panel ? panel->anchoredPosition() : eng::Vec2{};
    // Only x changes: the panel comes to x = 0 at the height it started from.
    const eng::Vec2 to{0, from.y};
    const auto place = [this, from, to](float t) {
        // The last step usually overshoots, say to 1.07, hence the clamp; the panel is looked up
        // anew because it may go between frames.
        if (eng::RectTransform* rect = tipTrans.get()) rect->SetAnchoredPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    };
    float t = 0;
    while (t < 1) {
        t += scene().time().unscaledDeltaTime() * SlideSpeed;
        place(t);
        co_await eng::NextFrame{};
    }
    co_await eng::RealSeconds{StaySeconds};
    while (t > 0) {
        t -= scene().time().unscaledDeltaTime() * SlideSpeed;
        place(t);
        co_await eng::NextFrame{};
    }
    scene().Destroy(&gameObject());
}

}  // namespace vs
