/*
 * Scales the turn by the frame time, so the rate does not depend on the frame rate.
 */
#include "game/flow/rotation.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace vs {

void Rotation::Update() { transform().Rotate(speed * scene().time().deltaTime()); }

}  // namespace vs
