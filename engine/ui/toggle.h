#pragma once
// An on/off switch; a click flips it. The checkmark graphic is enabled while it is on.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    ~Toggle() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    // Joins the group (null leaves it); joining while on switches the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void Start() override { ShowCheckmark(); }
    void OnPointerClick(const PointerEventData& event) override;

private:
    void Set(bool on, bool notify);
    void ShowCheckmark() const;

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace eng
