#pragma once
// Places the active children of its object. Children are pinned to the group's top-left corner
// (anchors and position set by the group); their sizes are their own unless the group controls
// them. Also reports the size the children need, for a ContentSizeFitter on the same object.
#include <vector>

#include "engine/ui/layout_controller.h"
#include "engine/ui/text_anchor.h"

namespace eng {

struct RectPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectPadding&) const = default;
};

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    RectPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    // The children laid out this time, in hierarchy order (a reused buffer).
    const std::vector<RectTransform*>& CollectChildren() const;
    // Puts a child's top-left corner at offset (x right, y down) from the group's top-left corner.
    void PlaceChild(RectTransform& child, Vec2 offsetFromTopLeft, Vec2 size) const;
    // Inner size: the rectangle minus the padding.
    Vec2 InnerSize() const;
    // Where a block of `used` units starts inside `room` on an axis with that alignment (0..1).
    static float AlignedStart(float room, float used, float alignment) { return (room - used) * alignment; }

private:
    mutable std::vector<RectTransform*> children_;
};

// A row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup) of children, spacing apart.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // A controlled axis gives the children the inner size across the line, and equal shares of
    // it along the line.
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    void ArrangeChildren() override;
    Vec2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

private:
    Vec2 ChildSize(const RectTransform& child, Vec2 inner, std::size_t count) const;
    int axis_;  // 0 lays children left to right, 1 top to bottom
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace eng
