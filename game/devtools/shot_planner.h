#pragma once
// Where the bot shoots its rope. The head grows from the moving body at a fixed speed, so whether
// a shot catches, and how the swing after it goes, follows from the flight's parabola: the plan
// runs both forward step by step until the head reaches the aim point.
#include <optional>

#include "engine/core/math.h"

namespace vs {

class PlayerPhysx;

// The body's free flight, as the motion model steps it.
struct Flight {
    eng::Vec2 start;
    float speed = 0;
    float cosTheta = 1;
    float sinTheta = 0;
    int direction = 1;
    float g = 10;
    float clock = 0;
    float clockStep = 0;

    static Flight Of(const PlayerPhysx& body);
    eng::Vec2 At(int stepsAhead) const;
};

struct ShotPlan {
    eng::Vec2 aim;
    eng::Vec2 bodyAtConnect;
    float ropeLength = 0;
    int steps = 0;
};

struct ShotRules {
    int maxSteps = 90;
    float minRope = 1.5f;
    // The swing's lowest point stays this far above the ground.
    float groundClearance = 1.5f;
    // The anchor lies at least this far ahead of and above the body when the rope connects, so
    // the swing goes forward.
    float minAhead = 0.5f;
    float minAbove = 0.3f;
};

// The plan for a shot at aim, or nothing when the head would not catch in time or the swing it
// gives would go backward or touch the ground.
std::optional<ShotPlan> PlanShot(const Flight& flight, float headStep, eng::Vec2 aim, float groundY,
                                 const ShotRules& rules = {});

// The best workable shot among those offered: the one whose anchor lies farthest ahead.
class ShotChoice {
public:
    ShotChoice(const Flight& flight, float headStep, float groundY, const ShotRules& rules = {})
        : flight_(flight), headStep_(headStep), groundY_(groundY), rules_(rules) {}

    // Whether a shot at aim could beat the best so far, before it is worked out.
    bool CouldBeat(eng::Vec2 aim) const { return !best_ || aim.x > best_->aim.x; }
    void Offer(eng::Vec2 aim);
    const std::optional<ShotPlan>& best() const { return best_; }

private:
    Flight flight_;
    float headStep_;
    float groundY_;
    ShotRules rules_;
    std::optional<ShotPlan> best_;
};

}  // namespace vs
