#pragma once
// One limb chain: its own small Verlet simulation of points that start at the limbs' pivots and
// then dangle and trail behind the body. The root point is pinned to the root limb; the last point
// is a hundred times as mobile as the others, so the chain's end swings widest. While active, each
// limb turns towards the direction of its bone in the chain.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/flow/frame_order.h"

namespace vs {

class PhysxJoint;
class ConnectorJoint;

class JointConnector : public eng::Behaviour {
public:
    static constexpr eng::Vec2 DefaultDirection{0, 1};
    static constexpr float MinDistance = 1e-6f;

    // The chain from its root.
    std::vector<eng::Ref<PhysxJoint>> joints;
    std::vector<eng::Vec2> prevPositions;
    std::vector<eng::Vec2> currPositions;
    // Per point: the world angle that turns DefaultDirection onto the direction from the point
    // back to the one before it.
    std::vector<float> rotation;
    // Per point: how far the point moves in a correction (0: pinned).
    std::vector<float> mass;
    // Per point: rest distance to the point before it.
    std::vector<float> length;
    bool active = true;

    int ExecutionOrder() const override { return Order(FrameOrder::PlayerBody); }
    void Start() override;
    void LateUpdate() override;

    // One step of the chain: pin the root, move the points, relax the distances, take the angles.
    void Step();

private:
    void Relax(std::size_t i);
    eng::Vec2 RandomDirection();

    // The limb whose bone ends at each point (its pivot is the point before), when it is posed.
    std::vector<eng::Ref<ConnectorJoint>> bones_;
};

}  // namespace vs
