#pragma once
// Fades and locks a whole subtree at once, as windows do when they open and close.
#include "engine/ui/ui_component.h"

namespace eng {

class CanvasGroup : public UIComponent {
public:
    unsigned uiKinds() const override { return kCanvasGroup; }

    // Multiplies the alpha of every graphic below; a subtree at 0 is not drawn.
    float alpha = 1;
    // False makes every selectable below ignore the pointer.
    bool interactable = true;
    // False lets the pointer pass through every graphic below.
    bool blocksRaycasts = true;
    // Starts afresh instead of combining with the groups above.
    bool ignoreParentGroups = false;
};

}  // namespace eng
