#pragma once
// The character's jointed body and its keyframed animation, as the motion model drives them.
// A character without one simply is not posed.
#include "engine/core/math.h"

namespace vs {

class BodyPort {
public:
    virtual ~BodyPort() = default;
    virtual void DoRopeMotion() = 0;
    virtual void DoProjectileMotion() = 0;
    virtual void DoSprintMotion() = 0;
    virtual void DoUniformFallMotion() = 0;
    // Arms off, legs and the rest on: used when a fall is caught by the rope.
    virtual void FirstTimeLauchRope() = 0;
    virtual void Death(eng::Vec3 collisionPoint) = 0;
    virtual void PlaySprint() = 0;
    virtual void StopAniamtion() = 0;
    virtual void ShowSnailShell() = 0;
    virtual void HideSnailShell() = 0;
};

}  // namespace vs
