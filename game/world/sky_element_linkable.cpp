/*
 * Drives a hookable cloud from frame to frame. Start sets up the visibility watch and switches the
 * animation off, then Update follows the watch, drifts the cloud while it is seen and destroys it
 * once it is far behind the view. Hooking the cloud puts the rope into its sky element mode and,
 * through isLinking, holds back both drift and removal.
 */
#include "game/world/sky_element_linkable.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/physx.h"
#include "game/swing/rope.h"

namespace vs {

// Any type other than BlackCloud gets the yellow cloud's speed, so a new kind of cloud needs its
// own case here.
void SkyElementLinkable::GetValueByType() {
    speed = skyElementType_ == SkyElement::BlackCloud ? GameParameter::blackCloudSpeed : GameParameter::yellowCloudSpeed;
}

void SkyElementLinkable::OnLink(eng::Vec3 point, Rope& rope) {
    MovableLinkable::OnLink(point, rope);
    rope.ActivateSkyElementMode();
}

void SkyElementLinkable::Start() {
    MovableLinkable::Start();
    // The animation is excluded because Update switches it by the watch's answer; counting its
    // renderers would let it influence its own switch.
    visibility_.Watch(gameObject(), animationGO.get());
    // Matches the initial isVisible of false. Update acts only on a change, so an animation left
    // on here would keep running on a cloud that has not been seen.
    if (eng::GameObject* animation = animationGO.get()) animation->SetActive(false);
}

void SkyElementLinkable::Update() {
    // Comes before the early return below, so the animation still follows visibility while the
    // world is stopped or the rope holds the cloud.
    if (const bool seen = visibility_.AnySeen(); seen != isVisible) {
        isVisible = seen;
        if (eng::GameObject* animation = animationGO.get()) animation->SetActive(seen);
    }
    if (!WorldRuns() || isLinking) return;
    if (isVisible) MoveForward(speed * Physx::Time);
    // With the view's left edge at 100, a cloud at x 49 is removed (51 > 50) and one at x 50
    // stays. A hooked cloud never gets this far in the method, so it isn't destroyed here under
    // the rope.
    if (viewLeft() - transform().position().x > 50) scene().Destroy(&gameObject());
}

}  // namespace vs
