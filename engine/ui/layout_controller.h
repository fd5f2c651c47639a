#pragma once
// Components that size or place UI elements before each use of the layout. The canvas runs
// every controller of its tree once per rebuild: first FitSize from the deepest up (so a parent
// sees its children's final sizes), then ArrangeChildren from the top down.
#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

namespace eng {

class LayoutController : public UIBehaviour {
public:
    unsigned uiKinds() const override { return kLayoutController; }
    virtual void FitSize() {}
    virtual void ArrangeChildren() {}
};

// Anything that knows the size it would like to have (a layout group, a text).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual Vec2 PreferredSize() const = 0;
};

}  // namespace eng
