/*
 * Turns the interactable flags and the pointer's press into one of three states and shows it as a
 * tint or a scale. The state is recomputed on every Update as well as on pointer events, so
 * changes to the public fields show without a setter.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"

namespace eng {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    // Not guarded by IsInteractable, so a widget disabled in mid-press still lets go.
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
    // Called for every transition, so switching away from Scale during a press restores the size.
    ShowScale(transition == SelectableTransition::Scale && state == State::Pressed);
}

void Selectable::ShowScale(bool pressed) {
    // Acts only on a change. Otherwise each frame would take the shrunken scale as the rest scale
    // and shrink again: 1, 0.92, 0.8464.
    if (pressed == scaled_) return;
    Transform& t = transform();
    if (pressed) {
        restScale_ = t.localScale();
        t.SetLocalScale({restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z});
    } else {
        t.SetLocalScale(restScale_);
    }
    scaled_ = pressed;
}

}  // namespace eng
