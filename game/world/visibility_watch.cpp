/*
 * Collects an object's renderers once and then polls them. The pointers are not owned, so Watch
 * must run again if the set of renderers changes or one is destroyed.
 */
#include "game/world/visibility_watch.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer2d.h"

namespace vs {

void VisibilityWatch::Watch(const eng::GameObject& object, const eng::GameObject* excluded) {
    std::vector<eng::Renderer2D*> found;
    object.GetComponentsInChildren(found, true);
    renderers_.clear();
    for (const eng::Renderer2D* r : found) {
        if (!excluded || !r->transform().IsChildOf(excluded->transform())) renderers_.push_back(r);
    }
}

bool VisibilityWatch::AnySeen() const {
    for (const eng::Renderer2D* r : renderers_) {
        if (r->isVisible()) return true;
    }
    return false;
}

}  // namespace vs
