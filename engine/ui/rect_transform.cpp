/*
 * Computes UI rectangles on demand. A read calls Refresh, which brings the parent up to date first
 * and rebuilds this layout only when its own inputs, the parent or the parent's version changed.
 * SyncLocalPosition then reconciles the result with the Transform, taking in direct moves.
 * Screen-space queries build on that refreshed state.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace eng {

RectTransform& RequireRectTransform(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

Vec2 RectTransform::anchoredPosition() const {
    Refresh();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Change(anchoredPosition_, value);
}

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = ParentRect();
    // The anchors' span already supplies part of the size: across a full 400-unit parent, a width
    // of 300 needs a sizeDelta of -100.
    SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * parent.width,
                  size.y - (anchorMax_.y - anchorMin_.y) * parent.height});
}

void RectTransform::SetPivotPositionInParent(Vec2 parentLocal) {
    // Brings anchorPoint_ up to date before it is subtracted.
    Refresh();
    SetAnchoredPosition(parentLocal - anchorPoint_);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({});
    SetAnchoredPosition({});
}

Rect RectTransform::rect() const {
    Refresh();
    return rect_;
}

Canvas* RectTransform::canvas() const {
    Refresh();
    return canvas_.get();
}

Affine2 RectTransform::LocalToScreen() const {
    Refresh();
    const Affine2& world = transform().LocalToWorld();
    const Canvas* c = canvas_.get();
    if (!c) return world;
    // Applied right to left: local to world, world to the canvas's local space, then to the
    // screen.
    return c->CanvasToScreen() * c->transform().WorldToLocal() * world;
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Affine2 m = LocalToScreen();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.y})};
}

Rect RectTransform::ScreenBounds() const {
    const std::array<Vec2, 4> corners = GetWorldCorners();
    // All four corners are compared, because under rotation any of them can be the extreme one.
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = transform().parent();
    if (parent && parent == cachedParent_) {
        // Only a found RectTransform is reused. Without a parent rectangle the look-up repeats and
        // marks the layout dirty each time.
        if (RectTransform* cached = cachedParentRect_.get()) return cached;
    }
    cachedParent_ = parent;
    cachedParentRect_ = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // A fresh look-up may find a new parent at a recycled address: never trust the old layout.
    dirty_ = true;
    return cachedParentRect_.get();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->rect() : Rect{};
}

void RectTransform::StoreRect(Rect rect, Canvas* canvas) const {
    // An equal result keeps the version, so children are not laid out again for nothing.
    if (rect == rect_ && canvas == canvas_.get()) return;
    rect_ = rect;
    canvas_ = canvas;
    ++version_;
}

void RectTransform::Refresh() const {
    if (Canvas* driving = drivingCanvas_.get()) {
        const Vec2 size = driving->size();
        StoreRect({-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}, driving);
        // Left set so that the anchored layout is rebuilt if the canvas goes away.
        dirty_ = true;
        return;
    }
    const RectTransform* parent = ParentRectTransform();
    // Must come before version_ is read, because rect() refreshes the parent and may bump its
    // version.
    const Rect p = parent ? parent->rect() : Rect{};
    const std::uint64_t parentVersion = parent ? parent->version_ : 0;
    if (dirty_ || parent != parentSource_ || parentVersion != parentVersion_) {
        parentSource_ = parent;
        parentVersion_ = parentVersion;
        // Parent x -200 and width 400, anchors 0.25 to 0.75: lo is -100 and hi is 100. With
        // sizeDelta -20 the width is 180, and a pivot of 0.5 puts the anchor point at 0 and
        // rect_.x at -90.
        const Vec2 lo{p.x + p.width * anchorMin_.x, p.y + p.height * anchorMin_.y};
        const Vec2 hi{p.x + p.width * anchorMax_.x, p.y + p.height * anchorMax_.y};
        const Vec2 size = hi - lo + sizeDelta_;
        anchorPoint_ = {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
        StoreRect({-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}, parent ? parent->canvas_.get() : nullptr);
        dirty_ = false;
    }
    SyncLocalPosition();
}

void RectTransform::RefreshTree() const {
    Refresh();
    for (const Transform* child : transform().children()) {
        if (const auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->RefreshTree();
    }
}

void RectTransform::SyncLocalPosition() const {
    const Vec3 local = transform().localPosition();
    // A position other than the one last written is a direct move. With the anchor point at 10,
    // moving the Transform to 40 makes anchoredPosition 30. Before the first write there is
    // nothing to compare with, so the layout's position wins.
    if (wroteLocalPosition_ && local.xy() != writtenLocalPosition_) anchoredPosition_ = local.xy() - anchorPoint_;
    const Vec2 wanted = anchorPoint_ + anchoredPosition_;
    if (local.xy() != wanted) transform().SetLocalPosition({wanted.x, wanted.y, local.z});
    wroteLocalPosition_ = true;
    writtenLocalPosition_ = wanted;
}

}  // namespace eng
