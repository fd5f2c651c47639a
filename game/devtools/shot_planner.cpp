/*
 * Predicts whether a rope shot will catch by stepping the flight's parabola and the growing rope
 * head together. ShotChoice runs PlanShot only for aims farther ahead than its best so far, and
 * keeps the last plan that works.
 */
#include "game/devtools/shot_planner.h"

#include "game/flow/physx.h"
#include "game/swing/player_physx.h"

namespace vs {

Flight Flight::Of(const PlayerPhysx& body) {
    // Filled by position, so the order must match Flight's fields.
    return {body.projectilePos, body.v, body.cosTheta, body.sinTheta, body.projectileDir,
            body.g, body.t, Physx::Time * Physx::MotionSpeed * body.slowForce};
}

eng::Vec2 Flight::At(int stepsAhead) const {
    const float t = clock + clockStep * static_cast<float>(stepsAhead);
    return start + eng::Vec2{speed * t * cosTheta, speed * t * sinTheta * static_cast<float>(direction) - 0.5f * g * t * t};
}

std::optional<ShotPlan> PlanShot(const Flight& flight, float headStep, eng::Vec2 aim, float groundY,
                                 const ShotRules& rules) {
    float head = 0;
    for (int step = 1; step <= rules.maxSteps; ++step) {
        head += headStep;
        const eng::Vec2 body = flight.At(step);
        const float reach = eng::Vec2::Distance(aim, body);
        // The first step where the head reaches the aim decides the shot; if a rule fails there,
        // later steps are not tried.
        if (head < reach) continue;
        const bool forward = aim.x - body.x >= rules.minAhead && aim.y - body.y >= rules.minAbove;
        // The swing's lowest point is one rope length below the aim: aim height 8 and reach 5 give
        // 3, which clears ground at 0 by more than 1.5.
        const bool clear = aim.y - reach >= groundY + rules.groundClearance;
        if (!forward || !clear || reach < rules.minRope) return std::nullopt;
        return ShotPlan{aim, body, reach, step};
    }
    return std::nullopt;
}

void ShotChoice::Offer(eng::Vec2 aim) {
    if (!CouldBeat(aim)) return;
    if (std::optional<ShotPlan> plan = PlanShot(flight_, headStep_, aim, groundY_, rules_)) best_ = plan;
}

}  // namespace vs
