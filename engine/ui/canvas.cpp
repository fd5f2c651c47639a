/*
 * Keeps a canvas's scale, layout and element list up to date. Rebuild reads the renderer size
 * first, because the layout depends on it, and lists the elements last, once everything is
 * arranged.
 */
#include "engine/ui/canvas.h"

#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout_controller.h"

namespace eng {

void Canvas::Awake() {
    ReadRendererSize();
    RectTransform& rt = rectTransform();
    rt.drivingCanvas_ = this;
    rt.RefreshTree();
}

void Canvas::SetScreenSize(Vec2 size) {
    screenSize_ = size;
    rectTransform().RefreshTree();
}

void Canvas::ReadRendererSize() {
    if (const Renderer* renderer = scene().Service<Renderer>()) rendererSize_ = renderer->logicalSize();
}

float Canvas::scaleFactor() const {
    const Vec2 screen = screenSize();
    // The reference and match values are public fields with no setter to mark the cache stale, so
    // each call compares them.
    if (screen != scaledFor_ || referenceResolution != scaledReference_ || matchWidthOrHeight != scaledMatch_) {
        scaledFor_ = screen;
        scaledReference_ = referenceResolution;
        scaledMatch_ = matchWidthOrHeight;
        scale_ = CanvasScaleFactor(screen, referenceResolution, matchWidthOrHeight);
    }
    return scale_;
}

Affine2 Canvas::CanvasToScreen() const {
    const Vec2 pivot = rectTransform().pivot();
    const Vec2 screen = screenSize();
    const float s = scaleFactor();
    // With a centred pivot on a 1920 x 1080 screen, the canvas origin lands at (960, 540).
    return {s, 0, 0, s, pivot.x * screen.x, pivot.y * screen.y};
}

void Canvas::Rebuild() {
    ReadRendererSize();
    layoutControllers_.clear();
    CollectLayoutControllers(gameObject(), layoutControllers_);
    // All sizes are fitted, in reverse of the collected order, before any controller arranges its
    // children.
    for (auto it = layoutControllers_.rbegin(); it != layoutControllers_.rend(); ++it) (*it)->FitSize();
    for (LayoutController* controller : layoutControllers_) controller->ArrangeChildren();
    elements_.clear();
    CollectElements(gameObject(), elements_);
}

}  // namespace eng
