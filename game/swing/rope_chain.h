#pragma once
// The connected rope's points in contiguous arrays for the relaxation: the rope copies its
// points in, relaxes them without a call per constraint, and copies the positions back. Each
// point is held at its rest length from the one before it; the first point has no parent.
#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Scene;
}

namespace vs {

class PhysxPoint;

class RopeChain {
public:
    static constexpr float MinDistance = 1e-6f;

    void Reserve(std::size_t points);
    void Clear();
    void Add(eng::Vec2 position, float inverseMass, float restLength);
    // Copies the points' positions, inverse masses and rest lengths.
    void Gather(const std::vector<PhysxPoint*>& points);
    // Gives the points their relaxed positions.
    void Scatter(const std::vector<PhysxPoint*>& points) const;

    // One pass over the distance constraints in chain order; returns the summed squared error
    // before correction. Coincident points are pushed apart a hair by the scene's generator.
    float RelaxOnce(const eng::Scene& scene);
    // Passes until the summed squared error is at most `tolerance`, at most `maxPasses`;
    // returns the passes made.
    int Relax(const eng::Scene& scene, int maxPasses, float tolerance);

    std::size_t size() const { return positions_.size(); }
    eng::Vec2 position(std::size_t i) const { return positions_[i]; }

private:
    std::vector<eng::Vec2> positions_;
    std::vector<float> inverseMasses_;
    std::vector<float> restLengths_;
};

}  // namespace vs
