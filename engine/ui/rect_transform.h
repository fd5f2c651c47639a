#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// Anchors (0..1 of the parent's rectangle) pin the element: equal anchors pin a point, different
// ones stretch it. sizeDelta is the size beyond the anchors' span; anchoredPosition places the
// pivot relative to the anchor point. The layout writes the object's Transform local position
// (x, y; z is kept), while rotation and scale come from the Transform as set. Moving the Transform
// directly (SetParent keeping the world pose, SetLocalPosition) is read back into
// anchoredPosition; a position the object had before it got its RectTransform is replaced (a
// template places UI objects by anchoredPosition). A change lays out the element and its descendants at once; reading a
// rectangle recomputes it only when its inputs or its parent's rectangle changed since.
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/ui/ui_component.h"

namespace eng {

class Canvas;

class RectTransform : public UIComponent {
public:
    unsigned uiKinds() const override { return kRectTransform; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 value) { Change(anchorMin_, value); }
    void SetAnchorMax(Vec2 value) { Change(anchorMax_, value); }
    void SetAnchors(Vec2 min, Vec2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetPivot(Vec2 value) { Change(pivot_, value); }
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value) { Change(sizeDelta_, value); }
    // Sets sizeDelta so that the rectangle gets this size with the current anchors.
    void SetSize(Vec2 size);
    // Moves the pivot to a point of the parent's local space (sets anchoredPosition).
    void SetPivotPositionInParent(Vec2 parentLocal);
    // Fills the parent: anchors (0,0)-(1,1), no size delta, no offset.
    void Stretch();

    // In local units, relative to the pivot (x, y is the bottom-left corner).
    Rect rect() const;
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners() const;
    // Axis-aligned screen rectangle around the corners.
    Rect ScreenBounds() const;
    // Local units to screen pixels (logical, origin bottom-left), through the canvas scale.
    Affine2 LocalToScreen() const;
    Vec2 ScreenToLocal(Vec2 screen) const { return LocalToScreen().Inverse().Apply(screen); }
    bool ContainsScreenPoint(Vec2 screen) const { return rect().Contains(ScreenToLocal(screen)); }
    // The canvas this element lays out in; null outside any canvas.
    Canvas* canvas() const;

private:
    template <class T>
    void Change(T& field, T value) {
        Refresh();  // first take in any direct move of the Transform
        if (field == value) return;
        field = value;
        dirty_ = true;
        RefreshTree();
    }
    friend class Canvas;
    RectTransform* ParentRectTransform() const;
    void Refresh() const;
    // Lays out this element and its descendants now, so that their Transforms are current too.
    void RefreshTree() const;
    Rect ParentRect() const;
    void StoreRect(Rect rect, Canvas* canvas) const;
    void SyncLocalPosition() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};

    // Layout cache: valid while the inputs and the parent frame it was built from are unchanged.
    mutable bool dirty_ = true;
    mutable Rect rect_;
    mutable Vec2 anchorPoint_;
    mutable Ref<Canvas> canvas_;
    // Set by the canvas on its own object: that rectangle covers the screen.
    Ref<Canvas> drivingCanvas_;
    // Bumped whenever rect_ or canvas_ changes, so that children know to lay out again.
    mutable std::uint64_t version_ = 0;
    mutable const RectTransform* parentSource_ = nullptr;
    mutable std::uint64_t parentVersion_ = 0;
    // Where the layout last put the Transform; anything else since was a direct move.
    mutable bool wroteLocalPosition_ = false;
    mutable Vec2 writtenLocalPosition_;
    mutable const Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
};

// The object's RectTransform, added if it has none.
RectTransform& RequireRectTransform(GameObject& object);

}  // namespace eng
