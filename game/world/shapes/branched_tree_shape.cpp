/*
 * Adds branches to the trunk that TreeShape has already shaped, working from the top down.
 */
#include "game/world/shapes/branched_tree_shape.h"

#include "engine/core/game_object.h"
#include "game/world/shapes/child_spawn.h"

namespace vs {

namespace {
void ShiftChild(eng::GameObject& part, std::string_view child, float dx) {
    if (eng::Transform* found = part.transform().Find(child)) {
        found->SetLocalPosition(found->localPosition() + eng::Vec3{dx, 0, 0});
    }
}
}  // namespace

void BranchedTreeShape::CreateShape() {
    TreeShape::CreateShape();
    if (!branch) return;
    const eng::Vec2 scale = trunkScale();
    const float d = scale.x - trunkWidth;
    // With a trunk height of 14, a distance of 2.5 and a count of 4, branches go to 11.5, 9 and
    // 6.5; the next, at 4, is too low.
    for (float a = scale.y - distance; a > LowestBranch && count > 0; a -= distance, --count) {
        eng::GameObject& spawned = SpawnChild(transform(), *branch, {0, a, 0.1f});
        if (d < 0) {
            ShiftChild(spawned, "LeftLeaf", -d);
            ShiftChild(spawned, "RightLeaf", d);
        }
    }
}

}  // namespace vs
