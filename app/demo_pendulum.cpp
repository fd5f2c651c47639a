/*
 * Computes the swing afresh from the scene clock on each call, so no error builds up from frame to
 * frame.
 */
#include "app/demo_pendulum.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace vs {

void DemoPendulum::Place() {
    // With a period of 2.4 s, time 0.6 gives a quarter turn, sine 1 and the full amplitude.
    const float phase = 2 * eng::kPi * scene().time().time() / periodSeconds;
    const float degrees = amplitudeDegrees * std::sin(phase);
    const float radians = degrees * eng::kDeg2Rad;
    const eng::Vec2 end = anchor + eng::Vec2{std::sin(radians), -std::cos(radians)} * length;
    if (eng::Transform* body = swinger.get()) {
        body->SetPosition({end, body->position().z});
        body->SetRotation(degrees);
    }
    if (eng::LineRenderer* line = rope.get()) {
        line->SetPosition(0, {anchor, 0});
        line->SetPosition(1, {end, 0});
    }
}

}  // namespace vs
