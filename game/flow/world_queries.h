#pragma once
// The ray casts the swing code makes against the world's collision layers.
#include "engine/core/math.h"

namespace eng {
class Scene;
class Collider2D;
}  // namespace eng

namespace vs {

struct WorldHit {
    eng::Collider2D* collider = nullptr;
    eng::Vec2 point;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Layer masks of the named layers the swing uses.
int BoundaryMask();
int LinkableMask();

// First collider of the mask on the ray; a zero direction asks for a collider containing origin.
WorldHit CastRay(const eng::Scene& scene, eng::Vec2 origin, eng::Vec2 direction, float distance, int mask);
// A collider of the mask containing point.
WorldHit ColliderAt(const eng::Scene& scene, eng::Vec2 point, int mask);
// Distance straight down to the nearest "Boundary" collider, or -1.
float GroundDistanceBelow(const eng::Scene& scene, eng::Vec2 from);
// x of the first "Linkable" collider hit towards +x within reach, or 0 when none is.
float FirstLinkableAhead(const eng::Scene& scene, eng::Vec2 from, float reach);

}  // namespace vs
