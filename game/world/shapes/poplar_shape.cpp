/*
 * Shapes the trunk through TreeShape first, then reads its final scale to place one branch pair
 * near the top and bars along the trunk.
 */
#include "game/world/shapes/poplar_shape.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/flow/random_utility.h"
#include "game/world/shapes/child_spawn.h"

namespace vs {

void PoplarShape::CreateShape() {
    TreeShape::CreateShape();
    eng::Random* rng = random();
    if (!rng) return;
    const eng::Vec2 scale = trunkScale();
    AddBranch(*rng, scale.x, scale.y);
    AddBars(*rng, scale.x, scale.y);
}

void PoplarShape::AddBranch(eng::Random& rng, float trunkX, float trunkHeight) {
    const eng::Template* chosen = PickTemplate(branchs, rng);
    if (!chosen) return;
    eng::GameObject& spawned = SpawnChild(transform(), *chosen, {0, trunkHeight - 2, 0.1f});
    // The halves spread apart by the trunk's growth.
    const float spread = (originalScale.x - trunkX) * 0.5f;
    // With an original width of 3 and a trunk of 4, spread is -0.5, so Left moves to -0.5 and
    // Right to 0.5.
    PlaceChild(spawned, "Left", {spread, 0, 0});
    PlaceChild(spawned, "Right", {-spread, 0, 0});
    if (rng.value() < 0.5f) spawned.transform().SetLocalScale({-1, 1, 1});
}

void PoplarShape::AddBars(eng::Random& rng, float trunkX, float trunkHeight) {
    eng::Transform* parent = barParent.get();
    if (!treeBar || !parent) return;
    const float h = trunkHeight - 10;
    const int m = static_cast<int>(std::floor(h / BarSpacing));
    // Below 2 the lower count m - 2 would turn negative. A trunk of 16 gives h = 6 and m = 4; one
    // under 13 gets no bars.
    if (m < 2) return;
    float side = -1;
    for (float offset : RandomUtility::GetSegmentValue(rng, h, m - 2, m, 1.2f, 1.5f)) {
        // Half the trunk's width plus 0.1 puts the bar just outside the trunk's edge on its side.
        eng::GameObject& bar = SpawnChild(*parent, *treeBar, {side * (trunkX * 0.5f + 0.1f), offset + BarBase, 0});
        // The bar is drawn pointing right; the left ones are mirrored so they point away too.
        bar.transform().SetLocalScale({side, 1, 1});
        side = -side;
    }
}

}  // namespace vs
