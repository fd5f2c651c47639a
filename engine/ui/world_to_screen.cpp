/*
 * Projects a world point to the screen and places a UI element there, once per LateUpdate for a
 * follower.
 */
#include "engine/ui/world_to_screen.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace eng {

void PlaceAtWorldPoint(RectTransform& element, const Camera& camera, Vec3 world, Vec2 screenOffset) {
    const Vec2 screen = camera.WorldToScreenPoint(world).xy() + screenOffset;
    const Transform* parent = element.transform().parent();
    const RectTransform* frame = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // The position is wanted in the parent's space; without a parent RectTransform the screen
    // point is used directly.
    element.SetPivotPositionInParent(frame ? frame->ScreenToLocal(screen) : screen);
}

void WorldFollower::LateUpdate() {
    const Transform* followed = target.get();
    const Camera* view = camera ? camera.get() : Camera::Main(scene());
    // With no target or camera the element stays where it was.
    if (!followed || !view) return;
    PlaceAtWorldPoint(rectTransform(), *view, followed->position() + worldOffset, screenOffset);
}

}  // namespace eng
