#include "game/swing/body/two_bone_ik.h"

#include <algorithm>
#include <cmath>

namespace vs {
namespace {
constexpr float kReachMargin = 1e-4f;

// The world angle that turns a limb drawn hanging down, (0, -1), onto direction d.
float HangingAngle(eng::Vec2 d) { return std::atan2(d.x, -d.y) * eng::kRad2Deg; }

void SetWorldAngle(eng::Transform& limb, float degrees) {
    const eng::Transform* parent = limb.parent();
    limb.SetLocalRotation(degrees - (parent ? parent->rotation() : 0));
}
}  // namespace

void TwoBoneIK::LateUpdate() {
    eng::Transform *a = upper.get(), *b = lower.get(), *end = tip.get(), *goal = target.get();
    if (!a || !b || !end || !goal) return;
    const eng::Vec2 root = a->position().xy(), middle = b->position().xy();
    const float first = eng::Vec2::Distance(root, middle), second = eng::Vec2::Distance(middle, end->position().xy());
    if (first <= kReachMargin || second <= kReachMargin) return;
    const eng::Vec2 toGoal = goal->position().xy() - root;
    const float reach = std::clamp(toGoal.Length(), std::fabs(first - second) + kReachMargin, first + second - kReachMargin);
    // The angle at the root between the goal and the upper limb, by the law of cosines.
    const float cosine = (first * first + reach * reach - second * second) / (2 * first * reach);
    const float spread = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * eng::kRad2Deg;
    // Turning the upper limb anticlockwise from the goal's direction puts the middle joint in
    // front of a goal that hangs below.
    SetWorldAngle(*a, HangingAngle(toGoal) + spread);
    const eng::Vec2 knee = a->TransformPoint(b->localPosition().xy());
    SetWorldAngle(*b, HangingAngle(root + toGoal.Normalized() * reach - knee));
}

}  // namespace vs
