#pragma once
// A screen-space overlay: the root of a UI tree, drawn after the cameras in sortingOrder.
// Its own RectTransform covers the screen in canvas units; the scaler turns canvas units into
// screen pixels so that the referenceResolution fits any screen. A canvas inside another
// canvas's tree is a root of its own: it covers the screen and sorts by its own order.
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/ui_behaviour.h"

namespace eng {

class LayoutController;

class Canvas : public UIBehaviour {
public:
    std::type_index TrackType() const override { return typeid(Canvas); }
    unsigned uiKinds() const override { return kCanvas; }
    void Awake() override;
    // Its graphics may be destroyed while it is off; the next Rebuild lists them again.
    void OnDisable() override { elements_.clear(); }

    // Higher canvases draw later, on top, and take the pointer first.
    int sortingOrder = 0;
    Vec2 referenceResolution{1920, 1080};
    // 0 fits the reference width, 1 the reference height (see CanvasScaleFactor).
    float matchWidthOrHeight = 0;
    // Off: this canvas takes no pointer events and never counts as "pointer over UI".
    bool raycasterEnabled = true;
    // Canvas units per world unit of a sprite: a 200-pixels-per-unit sprite shows its pixels at half size.
    float referencePixelsPerUnit = 100;

    // Logical screen size in pixels: the size set here if any, else the renderer's (as of the last
    // Awake or Rebuild), else 1920 x 1080.
    Vec2 screenSize() const { return screenSize_ ? *screenSize_ : rendererSize_; }
    void SetScreenSize(Vec2 size);
    float scaleFactor() const;
    // The screen in canvas units.
    Vec2 size() const { return screenSize() / scaleFactor(); }
    // Canvas units (relative to the canvas pivot) to screen pixels.
    Affine2 CanvasToScreen() const;

    // Runs the layout controllers of the tree, then lists its graphics in drawing order with
    // their fade, raycast blocking and clipping. The event system and the drawing call it.
    void Rebuild();
    const std::vector<CanvasElement>& elements() const { return elements_; }

private:
    // Read once per rebuild: a service look-up costs more than the whole layout of an element.
    void ReadRendererSize();

    std::optional<Vec2> screenSize_;
    Vec2 rendererSize_{1920, 1080};
    // Scale factor cache, valid for the inputs it was computed from.
    mutable Vec2 scaledFor_, scaledReference_;
    mutable float scaledMatch_ = -1;
    mutable float scale_ = 1;

    std::vector<LayoutController*> layoutControllers_;
    std::vector<CanvasElement> elements_;
};

}  // namespace eng
