#pragma once
// A push button: onClick fires when a press is released over it while it is interactable.
// Handlers are wired by code (button.onClick.Subscribe(...)), not by templates.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& /*event*/) override {
        if (IsInteractable()) onClick.Raise();
    }
};

}  // namespace eng
