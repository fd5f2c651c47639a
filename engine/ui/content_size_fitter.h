#pragma once
// Sizes its element to what the layout group or text on the same object would like (the
// content of a scroll view growing with its rows).
#include "engine/ui/layout_controller.h"

namespace eng {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void FitSize() override;
};

}  // namespace eng
