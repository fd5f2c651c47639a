/*
 * Keeps an on/off state in step with its checkmark and its group. Clicks and both setters meet in
 * Set, which may overrule a switch-off before storing anything.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace eng {

Toggle::~Toggle() {
    // The group holds plain pointers, so a toggle has to take itself out before it dies.
    if (ToggleGroup* g = group_.get()) g->Remove(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Remove(*this);
    group_ = group;
    if (!group) return;
    group->Add(*this);
    if (isOn_) group->TurnOthersOff(*this, true);
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    // A group that may not be empty keeps its last toggle on.
    if (!on && isOn_ && g && !g->allowSwitchOff && !g->AnyOtherOn(*this)) on = true;
    if (on == isOn_) return;
    // Must be stored before TurnOthersOff: the others may only switch off once the group sees this
    // one on.
    isOn_ = on;
    ShowCheckmark();
    if (on && g) g->TurnOthersOff(*this, notify);
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowCheckmark() const {
    if (Graphic* mark = graphic.get()) mark->SetEnabled(isOn_);
}

}  // namespace eng
