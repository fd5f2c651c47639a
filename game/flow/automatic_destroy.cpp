/*
 * Counts down in the scene's delta time, so a zero or negative time ends on the first update.
 */
#include "game/flow/automatic_destroy.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace vs {

void AutomaticDestroy::Update() {
    time -= scene().time().deltaTime();
    if (time <= 0) scene().Destroy(&gameObject());
}

}  // namespace vs
