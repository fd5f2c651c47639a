/*
 * Enforces the group's single choice over plain pointers that toggles add and remove themselves.
 * TurnOthersOff calls back into each lit toggle's setter; the recursion ends there, since only
 * switching on reaches the group again.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace eng {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [&](const Toggle* t) { return t != &toggle && t->isOn(); });
}

void ToggleGroup::Add(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Remove(const Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
    // Goes by index and rereads the size, because a listener may change the list during the loop,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* other = toggles_[i];
        if (other == &on || !other->isOn()) continue;
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

}  // namespace eng
