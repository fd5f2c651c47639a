/*
 * Runs a two-text counter. A value of 1 switches the object on, and OnEnable then slides the panel
 * to x = 0; a larger value rolls one text in while the other fades. Hide puts both texts and the
 * panel back to their starting state before it switches the object off, and the next activation
 * relies on that state.
 */
#include "game/hud/combo.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud/hud_lerp.h"
#include "game/hud/hud_numbers.h"

namespace vs {
namespace {

constexpr float kHiddenTextY = -100;

void Place(eng::Text* text, float y, float alpha) {
    if (!text) return;
    eng::RectTransform& rect = text->rectTransform();
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
    text->color.a = alpha;
}

}  // namespace

ComboRollPose ComboRollAt(float t, float panelHeight) {
    return {HudLerp(0.0f, 100.0f, t) - panelHeight, 0.5f + 0.5f * t, panelHeight, 1 - t};
}

bool RollsInOnFirstText(int value) { return value % 2 != 0; }

void Combo::ShowCombo(int value) {
    if (value <= 0) {
        Hide();
        return;
    }
    // The text isn't written here: Hide has already left text1 showing "1" at y = 0.
    if (value == 1) {
        gameObject().SetActive(true);
        return;
    }
    // Larger values are dropped while the panel is off, so a chain has to begin with 1.
    if (!gameObject().activeInHierarchy()) return;
    // Two rolls running at once would both move the same texts every frame.
    StopRoutine(roll_);
    roll_ = StartRoutine(Roll(value));
}

void Combo::Hide() {
    StopRoutine(roll_);
    if (eng::Text* first = text1.get()) {
        first->SetText("1");
        first->color = eng::Color::White();
        Place(first, 0, 1);
    }
    Place(text2.get(), kHiddenTextY, 0);
    if (eng::RectTransform* panel = trans.get()) {
        // One panel width to the right is where the next SlideIn reads its start from.
        panel->SetAnchoredPosition({panel->rect().width, panel->anchoredPosition().y});
    }
    gameObject().SetActive(false);
}

void Combo::OnEnable() { StartRoutine(SlideIn()); }

eng::Routine Combo::SlideIn() {
    eng::RectTransform* panel = trans.get();
    if (!panel) co_return;
    const float start = panel->anchoredPosition().x;
    for (float t = 0; t < 1; t += kSlideSpeed * scene().time().deltaTime()) {
        panel->SetAnchoredPosition({HudLerp(start, 0.0f, t), panel->anchoredPosition().y});
        co_await eng::NextFrame{};
    }
    // The loop ends once t reaches 1 without placing that last pose, so the exact end is set here.
    panel->SetAnchoredPosition({0, panel->anchoredPosition().y});
}

eng::Routine Combo::Roll(int value) {
    eng::Text* incoming = RollsInOnFirstText(value) ? text1.get() : text2.get();
    eng::Text* outgoing = RollsInOnFirstText(value) ? text2.get() : text1.get();
    const eng::RectTransform* panel = trans.get();
    if (!incoming || !outgoing || !panel) co_return;
    char buffer[32];
    SetTextIfChanged(incoming, NumberText(value, buffer));
    const float height = panel->rect().height;
    for (float t = 0;; t += kRollSpeed * scene().time().deltaTime()) {
        const ComboRollPose pose = ComboRollAt(std::min(t, 1.0f), height);
        Place(incoming, pose.incomingY, pose.incomingAlpha);
        Place(outgoing, pose.outgoingY, pose.outgoingAlpha);
        if (t >= 1) break;
        co_await eng::NextFrame{};
    }
    Place(outgoing, -height, 0);
}

}  // namespace vs
