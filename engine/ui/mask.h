#pragma once
// Clips the drawing and the pointer hits of everything below to this element's screen rectangle
// (the axis-aligned bounds of its corners), as a scroll view's viewport does.
#include "engine/ui/ui_behaviour.h"

namespace eng {

class Mask : public UIBehaviour {
public:
    unsigned uiKinds() const override { return kMask; }
    // False hides the element's own graphic; it still clips and still takes pointer hits.
    bool showMaskGraphic = true;
};

}  // namespace eng
