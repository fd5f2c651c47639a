#pragma once
// A scroll view: drags (and the mouse wheel) move the content rectangle inside the viewport.
// Released, the content keeps gliding when inertia is on, and an Elastic view pulls content
// that was dragged past its edges back; a Clamped view never lets it past. Put a Mask on the
// viewport to clip the content to it.
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace eng {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    // This object's rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    // Seconds the elastic return takes.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the velocity left after one second.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 40;
    // Raised with normalizedPosition whenever the content moves.
    Event<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override { dragging_ = false; }

    // The rectangle the content scrolls within: the viewport, or this object's own.
    const RectTransform& viewRect() const;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    // The viewport's rectangle and the content's, in viewport units; content smaller than the view
    // counts as the view's size, placed by the content's pivot.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content, moved by delta, must go back to stay inside the view.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedAxis(int axis, float value);
    void RaiseIfMoved();

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool reported_ = false;
    Vec2 reportedPosition_;
};

}  // namespace eng
