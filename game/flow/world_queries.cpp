/*
 * Answers the swing's questions about the world by ray casts, all through CastRay, which takes the
 * physics service from the scene.
 */
#include "game/flow/world_queries.h"

#include <limits>

#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/physics/physics2d.h"

namespace vs {

int BoundaryMask() { return eng::Layers::GetMask({"Boundary"}); }
int LinkableMask() { return eng::Layers::GetMask({"Linkable"}); }

WorldHit CastRay(const eng::Scene& scene, eng::Vec2 origin, eng::Vec2 direction, float distance, int mask) {
    eng::Physics2D* physics = scene.Service<eng::Physics2D>();
    // A scene without physics gives an empty hit, so the queries below report their "none" values
    // instead of failing.
    if (!physics) return {};
    const eng::RaycastHit2D hit = physics->Raycast(origin, direction, distance, mask);
    return {hit.collider, hit.point, hit.distance};
}

WorldHit ColliderAt(const eng::Scene& scene, eng::Vec2 point, int mask) {
    return CastRay(scene, point, {}, 0, mask);
}

float GroundDistanceBelow(const eng::Scene& scene, eng::Vec2 from) {
    const WorldHit hit = CastRay(scene, from, {0, -1}, std::numeric_limits<float>::infinity(), BoundaryMask());
    // A negative value marks a miss because 0 is a real distance, when the ray starts on or inside
    // the ground.
    return hit ? hit.distance : -1;
}

float FirstLinkableAhead(const eng::Scene& scene, eng::Vec2 from, float reach) {
    const WorldHit hit = CastRay(scene, from, {1, 0}, reach, LinkableMask());
    return hit ? hit.point.x : 0;
}

}  // namespace vs
