#include "engine/ui/canvas_walk.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/mask.h"

namespace eng {

namespace {

template <class T>
T* EnabledComponent(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (auto* found = dynamic_cast<T*>(c.get()); found && found->enabled()) return found;
    }
    return nullptr;
}

bool StartsNestedCanvas(const GameObject& object) { return EnabledComponent<Canvas>(object) != nullptr; }

template <class Visit>
void ForEachChild(GameObject& object, Visit&& visit) {
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (child.activeSelf() && !child.isDestroying() && !StartsNestedCanvas(child)) visit(child);
    }
}

void VisitControllers(GameObject& object, std::vector<LayoutController*>& out) {
    for (const auto& c : object.components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(c.get()); controller && controller->enabled()) {
            out.push_back(controller);
        }
    }
    ForEachChild(object, [&](GameObject& child) { VisitControllers(child, out); });
}

struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void VisitElements(GameObject& object, Inherited state, std::vector<CanvasElement>& out) {
    if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(object)) {
        if (group->ignoreParentGroups) {
            state.alpha = 1;
            state.blocksRaycasts = true;
        }
        state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    const Mask* mask = EnabledComponent<Mask>(object);
    if (Graphic* graphic = EnabledComponent<Graphic>(object)) {
        out.push_back({graphic, state.alpha, state.blocksRaycasts, !mask || mask->showMaskGraphic, state.clipped,
                       state.clip});
    }
    if (mask) {
        const Rect bounds = mask->rectTransform().ScreenBounds();
        state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
        state.clipped = true;
    }
    ForEachChild(object, [&](GameObject& child) { VisitElements(child, state, out); });
}

}  // namespace

void CollectLayoutControllers(GameObject& root, std::vector<LayoutController*>& out) {
    if (root.activeInHierarchy()) VisitControllers(root, out);
}

void CollectElements(GameObject& root, std::vector<CanvasElement>& out) {
    if (root.activeInHierarchy()) VisitElements(root, {}, out);
}

}  // namespace eng
