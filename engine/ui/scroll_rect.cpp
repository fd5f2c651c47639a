/*
 * Moves a content rectangle in response to drags, wheel steps and its own velocity. Input handlers
 * work out a wanted position, ask CalculateOffset how far it lies past an edge, and write it
 * through SetContentPosition. LateUpdate then glides or springs the content when no drag is on,
 * measures velocity while one is, and reports movement. The edge logic works in the viewport's
 * local units, on bounds measured afresh at each call.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/smooth_damp.h"

namespace eng {

namespace {
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged `overStretch` past the edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    // The result approaches viewSize but never reaches it: with a view of 100, a stretch of 100
    // shows as about 35.5. A view without size would divide by zero, so it shows no stretch.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

constexpr float kEdgeTolerance = 0.001f;
// Below this speed (canvas units per second) the content stops.
constexpr float kRestSpeed = 1;
}  // namespace

const RectTransform& ScrollRect::viewRect() const {
    const RectTransform* view = viewport.get();
    return view ? *view : rectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = viewRect().rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = content.get();
    if (!c) return ViewBounds();
    // Goes through screen space, so content that is scaled, rotated or nested deeper still gets
    // bounds in viewport units. All four corners are needed because a rotation can make any of
    // them the extreme.
    const Affine2 toView = viewRect().LocalToScreen().Inverse() * c->LocalToScreen();
    const Rect r = c->rect();
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}}) {
        const Vec2 p = toView.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Vec2 view = ViewBounds().size();
    const Vec2 pivot = c->pivot();
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    for (int a : {0, 1}) {
        // Pads short content to the view's size on the side away from its pivot. With a view of 0
        // to 100 and content at 60 to 100 with pivot 1, excess is 60, the centre moves from 80 to
        // 50 and the bounds become 0 to 100, so content resting at its pivot edge needs no
        // correction.
        const float excess = Axis(view, a) - Axis(size, a);
        if (excess <= 0) continue;
        Axis(centre, a) -= excess * (Axis(pivot, a) - 0.5f);
        Axis(size, a) = Axis(view, a);
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    // The bounds describe the content where it is now, so callers pass the difference between the
    // wanted and the current anchored position, not the position itself.
    const Bounds moved{bounds.min + delta, bounds.max + delta};
    if (horizontal) {
        // A negative minOffset is a gap at the left, a positive maxOffset one at the right. Bounds
        // are at least as large as the view, so the two don't occur together. With a view of 0 to
        // 100 and moved bounds of 10 to 210, minOffset is -10, and adding it closes the gap.
        const float minOffset = view.min.x - moved.min.x, maxOffset = view.max.x - moved.max.x;
        if (minOffset < -kEdgeTolerance) {
            offset.x = minOffset;
        } else if (maxOffset > kEdgeTolerance) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = view.min.y - moved.min.y, maxOffset = view.max.y - moved.max.y;
        if (maxOffset > kEdgeTolerance) {
            offset.y = maxOffset;
        } else if (minOffset < -kEdgeTolerance) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vec2 current = c->anchoredPosition();
    // An axis that is switched off keeps its present position, whatever the caller worked out for
    // it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    c->SetAnchoredPosition(position);
}

Vec2 ScrollRect::normalizedPosition() const {
    const Bounds c = ContentBounds(), view = ViewBounds();
    Vec2 out;
    for (int a : {0, 1}) {
        // The length that doesn't fit in the view. For content of 300 in a view of 100 it is 200,
        // and content starting 50 before the view's edge gives 50 / 200 = 0.25. When nothing is
        // hidden, the division is avoided and the answer is 0 or 1.
        const float hidden = Axis(c.size(), a) - Axis(view.size(), a);
        Axis(out, a) = hidden <= kEdgeTolerance ? (Axis(view.min, a) > Axis(c.min, a) ? 1.0f : 0.0f)
                                                : (Axis(view.min, a) - Axis(c.min, a)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

// Inverse of normalizedPosition for one axis: it finds where the content's low edge must be and
// shifts the content by the difference. The value isn't clamped, and the horizontal and vertical
// switches aren't consulted. Velocity on the axis is dropped so that an earlier glide doesn't
// carry the content off again. The event follows from the next LateUpdate.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    const Bounds bounds = ContentBounds(), view = ViewBounds();
    const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    const float wantedMin = Axis(view.min, axis) - value * hidden;
    Vec2 position = c->anchoredPosition();
    Axis(position, axis) += wantedMin - Axis(bounds.min, axis);
    c->SetAnchoredPosition(position);
    Axis(velocity_, axis) = 0;
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData& /*event*/) {
    // Stops a glide before the drag begins; until dragging_ is set, LateUpdate would go on moving
    // the content.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    const RectTransform* c = content.get();
    if (!c) return;
    dragging_ = true;
    // Both starting points stay fixed for the whole drag, so OnDrag computes from totals and
    // rounding doesn't build up.
    pointerStart_ = viewRect().ScreenToLocal(event.position);
    contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    Vec2 position = contentStart_ + (viewRect().ScreenToLocal(event.position) - pointerStart_);
    const Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    // This puts the content exactly on the edge. For Elastic the loop below lets part of the
    // overshoot back in: dragged 100 past the edge of a view of 100, offset is -100 and the
    // content ends about 35.5 past it.
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const Vec2 view = ViewBounds().size();
        for (int a : {0, 1}) {
            if (Axis(offset, a) != 0) Axis(position, a) -= RubberDelta(Axis(offset, a), Axis(view, a));
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    const RectTransform* c = content.get();
    if (!c) return;
    // Wheel up shows what is above: the content moves down.
    Vec2 delta{event.scrollDelta.x, -event.scrollDelta.y};
    // With a single scrolling axis, the stronger wheel component drives it, so an ordinary
    // vertical wheel also scrolls a horizontal list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = c->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected here. Elastic content may pass the edge and is pulled back by
    // LateUpdate.
    if (movementType == ScrollMovement::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    const RectTransform* c = content.get();
    if (!c) return;
    const float dt = scene().time().unscaledDeltaTime();
    // Measured before this frame's movement; a non-zero value on an axis means the content already
    // lies past an edge there.
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        for (int a : {0, 1}) {
            float& speed = Axis(velocity_, a);
            if (!(a == 0 ? horizontal : vertical)) {
                speed = 0;
            } else if (movementType == ScrollMovement::Elastic && Axis(offset, a) != 0) {
                const float from = Axis(position, a);
                // SmoothDamp updates the speed through the reference, so a glide that crosses the
                // edge flows into the pull back.
                Axis(position, a) = SmoothDamp(from, from + Axis(offset, a), speed, elasticity, dt);
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at a rate of 0.135, a speed
                // of 1000 falls to about 367 after half a second, however many frames that took.
                speed *= std::pow(decelerationRate, dt);
                Axis(position, a) += speed * dt;
            } else {
                speed = 0;
            }
            // Exponential decay never reaches zero by itself, so slow movement is cut off here.
            if (std::fabs(speed) < kRestSpeed) speed = 0;
        }
        if (movementType == ScrollMovement::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vec2 measured = (c->anchoredPosition() - previousPosition_) / dt;
        // Smooths the speed handed to the glide on release. A frame of 1/60 s takes in about a
        // sixth of the new measurement; frames of 0.1 s or longer take it whole.
        const float k = std::min(dt * 10, 1.0f);
        velocity_ = velocity_ + (measured - velocity_) * k;
    }
    // Recorded on frames without a drag too, so the first measurement of a drag covers one frame's
    // movement only.
    previousPosition_ = c->anchoredPosition();
    RaiseIfMoved();
}

void ScrollRect::RaiseIfMoved() {
    const Vec2 position = content ? content->anchoredPosition() : Vec2{};
    // The first call raises even if nothing moved, giving listeners a starting value. The position
    // is stored before raising, so a move made by a handler is noticed on the next frame.
    if (reported_ && position == reportedPosition_) return;
    reported_ = true;
    reportedPosition_ = position;
    onValueChanged.Raise(normalizedPosition());
}

}  // namespace eng
