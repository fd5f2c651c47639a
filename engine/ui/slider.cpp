/*
 * Keeps a raw value and derives everything shown from its constrained form. Pointer input becomes
 * a share of the track, then a value, and goes through Set, which updates the visuals before
 * raising the event. Fill and handle are placed by anchors alone, refreshed on each Update so that
 * changes to the range or direction show too.
 */
#include "engine/ui/slider.h"

#include <cmath>

namespace eng {

namespace {
float& Component(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Component(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Component(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float Extent(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}
}  // namespace

float Slider::Constrain(float value) const {
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    const float clamped = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(clamped) : clamped;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also works for a descending range: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    // Compares constrained values, so with wholeNumbers a move from 3 to 3.2 raises nothing.
    const float before = this->value();
    value_ = Constrain(value);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Raise(value_);
}

void Slider::Update() {
    Selectable::Update();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        if (reversed()) {
            // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. Across the slider
            // it fills its parent, while the handle below keeps its own anchors on that axis.
            Component(lo, a) = 1 - n;
        } else {
            Component(hi, a) = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        Component(lo, a) = Component(hi, a) = reversed() ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::SetFromPointer(Vec2 screen) {
    // The area the handle or the fill moves in is the slider's track.
    const RectTransform* track = &rectTransform();
    // The handle's parent is preferred over the fill's, and this object's rectangle is the
    // fallback. The moving part itself won't do, since its rectangle changes with the value.
    for (const RectTransform* moving : {handleRect.get(), fillRect.get()}) {
        if (!moving || !moving->transform().parent()) continue;
        if (const auto* parent = moving->transform().parent()->gameObject().GetComponent<RectTransform>()) {
            track = parent;
            break;
        }
    }
    const int a = axis();
    const Rect r = track->rect();
    const float extent = Extent(r, a);
    if (extent <= 0) return;
    // Subtracting the rectangle's origin makes t run from the track's low edge: for a track from
    // -100 to 100, a local position of -50 gives 0.25, or 0.75 once reversed.
    const float t = std::clamp((Component(track->ScreenToLocal(screen), a) - Component(r, a)) / extent, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

}  // namespace eng
