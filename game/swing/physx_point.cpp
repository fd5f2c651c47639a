#include "game/swing/physx_point.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"

namespace vs {

float PhysxPoint::SolveDistance() {
    PhysxBase* p = parent.get();
    if (!p) return 0;
    const float wSelf = invMass(), wParent = p->invMass();
    if (wSelf + wParent <= 0) return 0;
    eng::Vec2 d = p->position() - position();
    const float m = d.Length();
    if (m > MinDistance) {
        direction = d / m;
    } else {
        // Coincident points: push apart a hair in any direction rather than divide by zero.
        eng::Random* random = scene().Service<eng::Random>();
        direction = (random ? random->insideUnitCircle() : eng::Vec2{0, 1}) * MinDistance;
    }
    const float error = m - length;
    const eng::Vec2 c = direction * (error / (wParent + wSelf));
    SetPosition(position() + c * wSelf);
    p->SetPosition(p->position() - c * wParent);
    return error * error;
}

float PhysxPoint::DistanceToParent() const {
    const PhysxBase* p = parent.get();
    return p ? eng::Vec2::Distance(p->position(), position()) : 0;
}

}  // namespace vs
