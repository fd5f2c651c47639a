/*
 * Simulates a chain of points hanging from the first joint and uses its bone directions to pose
 * the limbs. Start records positions and rest lengths; Step then pins the root, moves the other
 * points by inertia and gravity, restores the lengths and hands each bone's angle to its
 * ConnectorJoint. The per-point arrays are sized once in Start, so joints must not shrink
 * afterwards.
 */
#include "game/swing/body/joint_connector.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/flow/physx.h"
#include "game/swing/body/connector_joint.h"

namespace vs {
namespace {
// Shares of a length correction, not weights: a higher number moves further, and zero stays put.
constexpr float kRootMobility = 0;
constexpr float kMiddleMobility = 1;
constexpr float kEndMobility = 100;
// The distance fallen in one step, half of gravity times the step time squared.
constexpr eng::Vec2 kFall = Physx::Gravity * (0.5f * Physx::Time * Physx::Time);

eng::Vec2 PositionOf(const eng::Ref<PhysxJoint>& limb) {
    const PhysxJoint* j = limb.get();
    return j ? j->transform().position().xy() : eng::Vec2{};
}
}  // namespace

void JointConnector::Start() {
    const std::size_t n = joints.size();
    currPositions.resize(n);
    mass.assign(n, kMiddleMobility);
    length.assign(n, 0);
    rotation.assign(n, 0);
    bones_.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        currPositions[i] = PositionOf(joints[i]);
        if (i > 0) {
            length[i] = eng::Vec2::Distance(currPositions[i], currPositions[i - 1]);
            PhysxJoint* pivot = joints[i - 1].get();
            // Bone i runs from joint i - 1 to joint i, so the limb at its pivot end is the one
            // that turns.
            bones_[i] = pivot ? pivot->gameObject().GetComponent<ConnectorJoint>() : nullptr;
        }
    }
    // Equal positions mean the chain starts at rest.
    prevPositions = currPositions;
    if (n > 0) {
        mass.front() = kRootMobility;
        if (n > 1) mass.back() = kEndMobility;
    }
}

void JointConnector::LateUpdate() {
    const GameManager* gm = GameManager::existing();
    // While paused, the chain still moves if the game is waiting.
    if (Physx::Pause && !(gm && gm->isWaiting())) return;
    Step();
}

void JointConnector::Step() {
    const std::size_t n = currPositions.size();
    if (n == 0) return;
    currPositions[0] = PositionOf(joints[0]);
    prevPositions[0] = currPositions[0];
    for (std::size_t i = 1; i < n; ++i) {
        // Velocity is not stored: it is the last step's displacement, including what Relax
        // corrected.
        const eng::Vec2 u = currPositions[i] - prevPositions[i];
        prevPositions[i] = currPositions[i];
        currPositions[i] += u + kFall;
    }
    for (std::size_t i = 1; i < n; ++i) Relax(i);
    // An inactive chain keeps simulating and only stops posing the limbs.
    if (!active) return;
    for (std::size_t i = 1; i < n; ++i) {
        if (ConnectorJoint* bone = bones_[i].get()) bone->Constraint(rotation[i]);
    }
}

void JointConnector::Relax(std::size_t i) {
    const eng::Vec2 d = currPositions[i - 1] - currPositions[i];
    const float m = d.Length();
    const eng::Vec2 dir = m > MinDistance ? d / m : RandomDirection();
    const float total = mass[i] + mass[i - 1];
    if (total > 0) {
        // From the root, a bone of length 3 stretched to 5 pulls its far point in by the full 2.
        // Between a middle and an end point, the end takes 100/101 of the correction. A bone that
        // is too short gives a negative factor and pushes them apart.
        const eng::Vec2 c = dir * ((m - length[i]) / total);
        currPositions[i] += c * mass[i];
        currPositions[i - 1] -= c * mass[i - 1];
    }
    // The angle that turns (0, 1) onto dir: (-1, 0) gives 90 degrees.
    rotation[i] = std::atan2(-dir.x, dir.y) * eng::kRad2Deg;
}

eng::Vec2 JointConnector::RandomDirection() {
    eng::Random* random = scene().Service<eng::Random>();
    eng::Vec2 v = random ? random->insideUnitCircle().Normalized() : eng::Vec2{};
    // Covers both a missing generator and a zero random vector, so the direction is not left to
    // chance.
    if (v == eng::Vec2{}) v = DefaultDirection;
    return v * MinDistance;
}

}  // namespace vs
