#pragma once
// Birches and pines: a tree whose trunk carries branches every `distance` from the top down to a
// height of 4.5, at most `count` of them. On a trunk thinner than `trunkWidth` the branch's leaves
// ("LeftLeaf", "RightLeaf") close in on it.
#include <memory>

#include "game/world/shapes/tree_shape.h"

namespace vs {

class BranchedTreeShape : public TreeShape {
public:
    static constexpr float LowestBranch = 4.5f;

    std::shared_ptr<eng::Template> branch;
    int count = 4;
    float distance = 2.5f;
    float trunkWidth = 2.56f;

    void CreateShape() override;
};

// The same rules; the templates differ.
class BirchShape final : public BranchedTreeShape {};
class PineShape final : public BranchedTreeShape {};

}  // namespace vs
