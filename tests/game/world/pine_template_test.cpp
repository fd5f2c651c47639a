// The pine as the world builds it: its template keeps the branch rules of birches and pines,
// one branch every 2.5 from the top, at most 4.
#include <algorithm>
#include <vector>

#include "game/world/shapes/building_random.h"
#include "tests/game/world/scenery_engine.h"

namespace vs {
namespace {

using PineTemplateTest = testing::SceneryEngine;

TEST_F(PineTemplateTest, BranchesEveryTwoAndAHalfAtMostFour) {
    for (int i = 0; i < 20; ++i) {
        eng::GameObject* pine = Spawn("Forest/Pine", {10.0f * static_cast<float>(i), 0, 0});
        ASSERT_NE(pine, nullptr);
        std::vector<float> heights;
        for (const eng::Transform* child : pine->transform().children()) {
            if (child->gameObject().name() == "Branch") heights.push_back(child->localPosition().y);
        }
        std::sort(heights.rbegin(), heights.rend());
        ASSERT_FALSE(heights.empty()) << "a pine of 11.4 or more carries branches";
        EXPECT_LE(heights.size(), 4u);
        const float trunk = pine->GetComponent<BuildingRandom>()->height();
        EXPECT_NEAR(heights.front(), trunk - 2.5f, 1e-3f);
        for (std::size_t b = 1; b < heights.size(); ++b) EXPECT_NEAR(heights[b - 1] - heights[b], 2.5f, 1e-3f);
        EXPECT_GT(heights.back(), 4.5f);
    }
}

}  // namespace
}  // namespace vs
