/*
 * Flattens a canvas tree into lists of layout controllers and graphics by depth-first recursion,
 * appending an object's own entries before those of its children. One scan gathers an object's
 * parts, and the child loop hands them to the visitor. Alpha, pointer blocking and clipping travel
 * down by value, so a change made for one subtree never leaks to its siblings. The element walk
 * also writes to the objects it passes, giving selectables the interactable state of their groups.
 * Both entry points append to the caller's vector without clearing it.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"

namespace eng {

// Hands the selectables of a subtree what its canvas groups allow.
struct SelectableGroupAccess {
    static void Set(Selectable& selectable, bool allowed) { selectable.groupsAllowInteraction_ = allowed; }
};

namespace {

// The enabled UI components of one object that the walks care about, found in one pass.
struct Parts {
    const RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    const CanvasGroup* group = nullptr;
    bool canvas = false;
    bool selectables = false;
    bool layoutControllers = false;
};

template <class Visit>
void ForEachEnabledUIComponent(const GameObject& object, Visit&& visit) {
    for (const auto& c : object.components()) {
        UIComponent* ui = c->AsUIComponent();
        if (ui && ui->enabled()) visit(*ui, ui->uiKinds());
    }
}

// The first enabled component of a kind wins for the pointers. The flags only say that at least
// one exists, so code that needs every one scans again.
Parts PartsOf(const GameObject& object) {
    Parts parts;
    ForEachEnabledUIComponent(object, [&](UIComponent& ui, unsigned kinds) {
        // The static_cast relies on the kind bit alone, so a component must report a bit only for
        // a type it really has. One component may report several bits, hence separate tests.
        if ((kinds & UIComponent::kRectTransform) && !parts.rect) parts.rect = static_cast<const RectTransform*>(&ui);
        if ((kinds & UIComponent::kGraphic) && !parts.graphic) parts.graphic = static_cast<Graphic*>(&ui);
        if ((kinds & UIComponent::kMask) && !parts.mask) parts.mask = static_cast<const Mask*>(&ui);
        if ((kinds & UIComponent::kCanvasGroup) && !parts.group) parts.group = static_cast<const CanvasGroup*>(&ui);
        parts.canvas |= (kinds & UIComponent::kCanvas) != 0;
        parts.selectables |= (kinds & UIComponent::kSelectable) != 0;
        parts.layoutControllers |= (kinds & UIComponent::kLayoutController) != 0;
    });
    return parts;
}

// Children that belong to this walk: active, staying, and not the root of a canvas of their own.
template <class Visit>
void ForEachChild(const GameObject& object, Visit&& visit) {
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (!child.activeSelf() || child.isDestroying()) continue;
        const Parts parts = PartsOf(child);
        // Only enabled components are counted, so a child whose Canvas is disabled is walked as
        // part of this tree.
        if (!parts.canvas) visit(child, parts);
    }
}

void VisitControllers(const GameObject& object, const Parts& parts, std::vector<LayoutController*>& out) {
    if (parts.layoutControllers) {
        ForEachEnabledUIComponent(object, [&](UIComponent& ui, unsigned kinds) {
            if (kinds & UIComponent::kLayoutController) out.push_back(static_cast<LayoutController*>(&ui));
        });
    }
    ForEachChild(object,
                 [&](const GameObject& child, const Parts& childParts) { VisitControllers(child, childParts, out); });
}

struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
};

// Rectangles that don't overlap give a zero size, not a negative one: x spans 0 to 10 and 20 to 30
// give x0 = 20, x1 = 10 and width max(0, -10) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The order matters: the object's own group applies to its own graphic and selectables, while its
// mask applies only to its children.
void VisitElements(const GameObject& object, const Parts& parts, Inherited state, std::vector<CanvasElement>& out) {
    // Brings the Transform up to date for code that reads it rather than the rectangle.
    if (parts.rect) parts.rect->rect();
    if (const CanvasGroup* group = parts.group) {
        // The clip survives the reset because it comes from masks, not from groups.
        if (group->ignoreParentGroups) state = {1, true, true, state.clipped, state.clip};
        state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    if (parts.selectables) {
        ForEachEnabledUIComponent(object, [&](UIComponent& ui, unsigned kinds) {
            if (kinds & UIComponent::kSelectable)
                SelectableGroupAccess::Set(static_cast<Selectable&>(ui), state.interactable);
        });
    }
    const Mask* mask = parts.mask;
    if (Graphic* graphic = parts.graphic) {
        // A hidden mask graphic is still listed, because the pointer can hit it even though it is
        // not drawn.
        out.push_back(
            {graphic, state.alpha, state.blocksRaycasts, !mask || mask->showMaskGraphic, state.clipped, state.clip});
    }
    if (mask) {
        const Rect bounds = mask->rectTransform().ScreenBounds();
        // Nested masks can only narrow the visible area.
        state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
        state.clipped = true;
    }
    ForEachChild(object, [&](const GameObject& child, const Parts& childParts) {
        VisitElements(child, childParts, state, out);
    });
}

}  // namespace

void CollectLayoutControllers(GameObject& root, std::vector<LayoutController*>& out) {
    // The root needs the whole-hierarchy test; below it activeSelf is enough, since every parent
    // on the way has already passed.
    if (root.activeInHierarchy()) VisitControllers(root, PartsOf(root), out);
}

void CollectElements(GameObject& root, std::vector<CanvasElement>& out) {
    if (root.activeInHierarchy()) VisitElements(root, PartsOf(root), {}, out);
}

}  // namespace eng
