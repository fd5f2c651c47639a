#pragma once
// Base of the UI components: each lives on an object with a RectTransform (added when missing).
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_component.h"

namespace eng {

class UIBehaviour : public UIComponent {
public:
    RectTransform& rectTransform() const {
        if (RectTransform* cached = rectTransform_.get()) return *cached;
        RectTransform& found = RequireRectTransform(gameObject());
        rectTransform_ = &found;
        return found;
    }

private:
    mutable Ref<RectTransform> rectTransform_;
};

}  // namespace eng
