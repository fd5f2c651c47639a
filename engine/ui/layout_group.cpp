/*
 * Lines up child rectangles in a row or a column, with one implementation for both: axis_ picks
 * the component that runs along the line and 1 - axis_ the one across it. ArrangeChildren measures
 * the whole line, aligns it inside the padded area, then places the children one after another.
 * PreferredSize reports the space they need without moving them.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"

namespace eng {

namespace {
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
Vec2 SizeOf(const RectTransform& rt) {
    const Rect r = rt.rect();
    return {r.width, r.height};
}
}  // namespace

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() const {
    // The buffer is shared: another call on the same group overwrites the list returned earlier.
    children_.clear();
    for (const Transform* child : transform().children()) {
        const GameObject& object = child->gameObject();
        if (!object.activeSelf() || object.isDestroying()) continue;
        if (RectTransform* rt = object.GetComponent<RectTransform>()) children_.push_back(rt);
    }
    return children_;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 offset, Vec2 size) const {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vec2 pivot = child.pivot();
    // The anchored position places the pivot, and y grows upwards while offset.y counts down.
    // Offset (10, 20), size (100, 40) and a centred pivot give (60, -40).
    child.SetAnchoredPosition({offset.x + size.x * pivot.x, -offset.y - size.y * (1 - pivot.y)});
}

Vec2 LayoutGroup::InnerSize() const {
    const Rect r = rectTransform().rect();
    return {r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
}

Vec2 LinearLayoutGroup::ChildSize(const RectTransform& child, Vec2 inner, std::size_t count) const {
    Vec2 size = SizeOf(child);
    const int cross = 1 - axis_;
    const bool controlled[2] = {controlChildWidth, controlChildHeight};
    if (controlled[axis_] && count > 0) {
        // The gaps come off first: three children in 320 units with spacing 10 get (320 - 20) / 3
        // = 100 each.
        Axis(size, axis_) = (Axis(inner, axis_) - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
    }
    if (controlled[cross]) Axis(size, cross) = Axis(inner, cross);
    return size;
}

void LinearLayoutGroup::ArrangeChildren() {
    const auto& children = CollectChildren();
    // Also keeps size() - 1 below from wrapping around.
    if (children.empty()) return;
    const Vec2 inner = InnerSize();
    const int cross = 1 - axis_;
    float used = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) used += Axis(ChildSize(*child, inner, children.size()), axis_);
    // Alignment as fractions from the left and from the top.
    const Vec2 anchor = AnchorFraction(childAlignment);
    const Vec2 align{anchor.x, 1 - anchor.y};
    const Vec2 start{padding.left, padding.top};
    // Two children of 50 with spacing 10 use 110; centred in 200 they start 45 after the padding.
    float along = Axis(start, axis_) + AlignedStart(Axis(inner, axis_), used, Axis(align, axis_));
    for (RectTransform* child : children) {
        // Read before PlaceChild resets the anchors, since a stretched child's size depends on
        // them.
        const Vec2 size = ChildSize(*child, inner, children.size());
        Vec2 offset;
        Axis(offset, axis_) = along;
        Axis(offset, cross) =
            Axis(start, cross) + AlignedStart(Axis(inner, cross), Axis(size, cross), Axis(align, cross));
        PlaceChild(*child, offset, size);
        along += Axis(size, axis_) + spacing;
    }
}

Vec2 LinearLayoutGroup::PreferredSize() const {
    const auto& children = CollectChildren();
    // Sum along the line, maximum across it. With no children the result is the padding alone.
    Vec2 content;
    for (const RectTransform* child : children) {
        const Vec2 size = SizeOf(*child);
        Axis(content, axis_) += Axis(size, axis_);
        Axis(content, 1 - axis_) = std::max(Axis(content, 1 - axis_), Axis(size, 1 - axis_));
    }
    if (!children.empty()) Axis(content, axis_) += spacing * static_cast<float>(children.size() - 1);
    return content + Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace eng
