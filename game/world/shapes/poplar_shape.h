#pragma once
// A poplar: a tree with one spreading branch pair two metres below its top and, on tall trunks,
// short bare bars along the lower trunk, alternating left and right.
#include <memory>
#include <vector>

#include "game/world/shapes/tree_shape.h"

namespace vs {

class PoplarShape : public TreeShape {
public:
    // Bars start this far above the ground and need this much trunk above 10 m per bar.
    static constexpr float BarBase = 3;
    static constexpr float BarSpacing = 1.5f;

    std::vector<std::shared_ptr<eng::Template>> branchs;
    std::shared_ptr<eng::Template> treeBar;
    eng::Ref<eng::Transform> barParent;

    void CreateShape() override;

private:
    void AddBranch(eng::Random& rng, float trunkX, float trunkHeight);
    void AddBars(eng::Random& rng, float trunkX, float trunkHeight);
};

}  // namespace vs
