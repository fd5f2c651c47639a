/*
 * Pulls a chain of points back to its rest lengths by repeated passes from the anchor to the body.
 * Gather loads the arrays, Relax works on them alone, and Scatter writes back by index, so both
 * must get the same list in the same order. Inverse mass is the weight: a point with zero does not
 * move.
 */
#include "game/swing/rope_chain.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/swing/physx_point.h"

namespace vs {

void RopeChain::Reserve(std::size_t points) {
    positions_.reserve(points);
    inverseMasses_.reserve(points);
    restLengths_.reserve(points);
}

void RopeChain::Clear() {
    positions_.clear();
    inverseMasses_.clear();
    restLengths_.clear();
}

void RopeChain::Add(eng::Vec2 position, float inverseMass, float restLength) {
    positions_.push_back(position);
    inverseMasses_.push_back(inverseMass);
    restLengths_.push_back(restLength);
}

void RopeChain::Gather(const std::vector<PhysxPoint*>& points) {
    Clear();
    for (const PhysxPoint* p : points) Add(p->position(), p->invMass(), p->length);
}

void RopeChain::Scatter(const std::vector<PhysxPoint*>& points) const {
    for (std::size_t i = 0; i < points.size(); ++i) points[i]->SetPosition(positions_[i]);
}

// The point just corrected is the next link's parent: it stays in registers from one link to the
// next instead of going through memory, which would lengthen the chain of dependent steps.
float RopeChain::RelaxOnce(const eng::Scene& scene) {
    if (positions_.empty()) return 0;
    float error2 = 0;
    eng::Vec2* position = positions_.data();
    const float* inverseMass = inverseMasses_.data();
    const float* restLength = restLengths_.data();
    eng::Vec2 parent = position[0];
    for (std::size_t i = 1; i < positions_.size(); ++i) {
        eng::Vec2 self = position[i];
        const float wSelf = inverseMass[i], wParent = inverseMass[i - 1];
        // Two zero weights leave nothing to move and would divide by zero below.
        if (wSelf + wParent > 0) {
            const eng::Vec2 d = parent - self;
            const float m = d.Length();
            eng::Vec2 direction;
            if (m > MinDistance) {
                direction = d / m;
            } else {
                // Coincident points: push apart a hair in any direction rather than divide by zero.
                eng::Random* random = scene.Service<eng::Random>();
                direction = (random ? random->insideUnitCircle() : eng::Vec2{0, 1}) * MinDistance;
            }
            const float error = m - restLength[i];
            // The error is shared by weight. With the parent at (0, 0), self at (0, -1.2), rest
            // length 1 and equal weights, error is 0.2 and the ends move to (0, -0.1) and (0,
            // -1.1).
            const eng::Vec2 c = direction * (error / (wParent + wSelf));
            self = self + c * wSelf;
            parent = parent - c * wParent;
            error2 += error * error;
        }
        position[i - 1] = parent;
        parent = self;
    }
    position[positions_.size() - 1] = parent;
    return error2;
}

// Correcting one link disturbs the one before it, hence several passes. The tolerance is on a sum:
// 12 links each off by 0.06 give 0.0432, which passes a tolerance of 0.05.
int RopeChain::Relax(const eng::Scene& scene, int maxPasses, float tolerance) {
    int pass = 0;
    while (pass < maxPasses) {
        ++pass;
        if (RelaxOnce(scene) <= tolerance) break;
    }
    return pass;
}

}  // namespace vs
