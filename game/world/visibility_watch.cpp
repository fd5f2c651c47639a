/*
 * Collects an object's renderers once and later answers whether any of them is visible. Watch must
 * run before AnySeen, which returns false while the list is empty. The list holds plain pointers,
 * so the renderers have to outlive their use here, and renderers added after Watch are not noticed
 * until it is called again.
 */
#include "game/world/visibility_watch.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer2d.h"

namespace vs {

void VisibilityWatch::Watch(const eng::GameObject& object, const eng::GameObject* excluded) {
    // Clearing first lets Watch be called again without keeping renderers of the earlier object.
    renderers_.clear();
    object.GetComponentsInChildren(renderers_, true);
    if (!excluded) return;
    // The search above has already gathered the excluded object's renderers with the rest, so they
    // are filtered out afterwards by their place in the hierarchy.
    std::erase_if(renderers_, [excluded](const eng::Renderer2D* r) { return r->transform().IsChildOf(excluded->transform()); });
}

bool VisibilityWatch::AnySeen() const {
    for (const eng::Renderer2D* r : renderers_) {
        if (r->isVisible()) return true;
    }
    return false;
}

}  // namespace vs
