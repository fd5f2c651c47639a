/*
 * Turns pointer presses and the interactable flags into one state and shows it on the widget. The
 * pointer handlers only set or clear pressed_; CurrentState derives the state from it on demand,
 * with Disabled winning over Pressed. Update shows the state again every frame, so changes to the
 * public fields take effect without a setter.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace eng {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ShowState();
    // Nothing moves it back while it is off.
    ShowScale(false, true);
}

void Selectable::Update() {
    ShowState();
    ShowScale(transition == SelectableTransition::Scale && CurrentState() == State::Pressed, false);
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ShowState();
}

// Not gated on IsInteractable, unlike the press, so a widget switched off while held does not come
// back pressed.
void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    pressed_ = false;
    ShowState();
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ && isActiveAndEnabled() ? State::Pressed : State::Normal;
}

void Selectable::ShowState() {
    const State state = CurrentState();
    if (transition == SelectableTransition::ColorTint) {
        if (Graphic* graphic = targetGraphic.get()) {
            graphic->SetTint(state == State::Pressed    ? colors.pressedColor
                             : state == State::Disabled ? colors.disabledColor
                                                        : colors.normalColor);
        }
    }
}

void Selectable::ShowScale(bool pressed, bool snap) {
    const float target = pressed ? 1.0f : 0.0f;
    if (pressAmount_ == target) return;
    Transform& t = transform();
    // The rest scale is read only as a press leaves 0; later frames would read an already scaled
    // value.
    if (pressAmount_ == 0) restScale_ = t.localScale();
    const float step = pressSeconds > 0 ? scene().time().unscaledDeltaTime() / pressSeconds : 1.0f;
    pressAmount_ = snap ? target
                   : pressed ? std::min(1.0f, pressAmount_ + step)
                             : std::max(0.0f, pressAmount_ - step);
    // With pressedScale 0.92 and pressAmount_ 0.5, k is 0.96.
    const float k = 1 + (pressedScale - 1) * pressAmount_;
    t.SetLocalScale({restScale_.x * k, restScale_.y * k, restScale_.z});
}

}  // namespace eng
