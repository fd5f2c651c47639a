#pragma once
// Keeps at most one of its toggles on; unless allowSwitchOff, the one that is on stays on when
// clicked again. Toggles join it through Toggle::SetGroup.
#include <vector>

#include "engine/core/behaviour.h"

namespace eng {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    // Switches the others off, raising their events when notify.
    void TurnOthersOff(const Toggle& on, bool notify);
    bool AnyOtherOn(const Toggle& toggle) const;

    std::vector<Toggle*> toggles_;
};

}  // namespace eng
