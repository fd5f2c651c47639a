#pragma once
// Common base of the UI module's components. The canvas walks look at every component of every
// UI object each frame; one cast to this base and a virtual call say what a component is, where
// a dynamic_cast per kind would cost several times more.
#include "engine/core/behaviour.h"

namespace eng {

class UIComponent : public Behaviour {
public:
    enum Kind : unsigned {
        kRectTransform = 1u << 0,
        kGraphic = 1u << 1,
        kMask = 1u << 2,
        kCanvasGroup = 1u << 3,
        kCanvas = 1u << 4,
        kLayoutController = 1u << 5,
        kSelectable = 1u << 6,
    };
    virtual unsigned uiKinds() const { return 0; }
    UIComponent* AsUIComponent() final { return this; }
};

}  // namespace eng
