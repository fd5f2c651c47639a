/*
 * Resizes the object, on each axis set to PreferredSize, to what its first enabled layout element
 * prefers.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"

namespace eng {

void ContentSizeFitter::FitSize() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    const ILayoutElement* element = nullptr;
    for (const auto& c : gameObject().components()) {
        if (auto* found = dynamic_cast<const ILayoutElement*>(c.get()); found && c->enabled()) {
            element = found;
            break;
        }
    }
    if (!element) return;
    const Vec2 preferred = element->PreferredSize();
    RectTransform& rt = rectTransform();
    const Rect current = rt.rect();
    // SetSize takes both axes, so an unconstrained one is passed its current size and stays as it
    // was.
    rt.SetSize({horizontalFit == FitMode::PreferredSize ? preferred.x : current.width,
                verticalFit == FitMode::PreferredSize ? preferred.y : current.height});
}

}  // namespace eng
