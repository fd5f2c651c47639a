/*
 * Builds trees from a trunk and small templates compiled from JSON, then checks the parts that the
 * shapes add as children: tops, branches with leaves, and bars. A tree takes its shape while
 * ShapeRig builds it, so tuning values and templates have to be in place beforehand. Tests of
 * placement first pin the trunk's growth to one factor so that positions can be worked out by
 * hand. Where chance remains, they build many trees and check ranges and counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/material.h"
#include "game/flow/game_parameter.h"
#include "game/world/shapes/branched_tree_shape.h"
#include "game/world/shapes/poplar_shape.h"
#include "tests/game/world/shapes/shape_rig.h"

namespace vs {
namespace {

using eng::Vec2;
using eng::Vec3;

// The top needs a SpriteRenderer because the tree's colour is read back from it.
constexpr const char* kTopJson = R"({"name": "Top", "components": [{"type": "SpriteRenderer"}]})";
constexpr const char* kBranchJson =
    R"({"name": "Branch", "children": [{"name": "LeftLeaf", "position": [-1.22, 0.06]},
                                        {"name": "RightLeaf", "position": [1.22, 0.06]}]})";
// The halves have no position of their own, so the distance found between them later comes
// entirely from the shape.
constexpr const char* kPoplarBranchJson = R"({"name": "Branch", "children": [{"name": "Left"}, {"name": "Right"}]})";
constexpr const char* kBarJson = R"({"name": "Bar"})";

class TreeShapeTest : public ::testing::Test {
protected:
    // Trunks keep exactly their template size.
    static void FixTrunkGrowth(float width, float height) {
        // The values are factors on the template's size, and equal limits leave no choice. With 1
        // the trunk keeps its size; with 1.2 a 0.8 wide trunk becomes 0.96 wide. Call this before
        // building the tree.
        GameParameter::treeMinWidth = GameParameter::treeMaxWidth = width;
        GameParameter::treeMinHeight = GameParameter::treeMaxHeight = height;
    }
    static std::vector<float> Heights(const std::vector<eng::Transform*>& parts) {
        std::vector<float> heights;
        for (const eng::Transform* t : parts) heights.push_back(t->localPosition().y);
        return heights;
    }

    testing::ShapeRig rig;
    // Compiled through rig, which therefore has to be declared first.
    std::shared_ptr<eng::Template> top = rig.Compile(kTopJson, "Top");
};

TEST_F(TreeShapeTest, TrunkGrowsWithinTheTuningRangesAndCarriesItsTop) {
    const Vec2 original{0.9f, 10};
    for (int i = 0; i < 40; ++i) {
        TreeShape& tree = rig.Tree<TreeShape>(original, [&](TreeShape& s) {
            s.treeTops = {top};
            s.treeTopColor = {0.5f, 1, 0.5f, 1};
        });
        // Recovers the growth factors from the reported size. The tree's own scale is left alone
        // here, so it does not enter into them.
        const float kx = tree.width() / original.x, ky = tree.height() / original.y;
        EXPECT_GE(kx, 1.0f - 1e-5f);
        EXPECT_LE(kx, 1.3f + 1e-5f);
        EXPECT_GE(ky, 0.95f - 1e-5f);
        EXPECT_LE(ky, 1.5f + 1e-5f);
        EXPECT_EQ(tree.originalScale, (Vec3{original.x, original.y, 1}));

        // The collider is the trunk's outline, and the speckles stretch with the bark.
        const auto& box = *tree.trunk->gameObject().GetComponent<eng::BoxCollider2D>();
        EXPECT_NEAR(box.size().x, tree.width(), 1e-4f);
        EXPECT_NEAR(box.size().y, tree.height(), 1e-4f);
        EXPECT_NEAR(box.offset().y, tree.height() / 2, 1e-4f);
        const eng::Vec4 st = tree.trunk->gameObject().GetComponent<eng::SpriteRenderer>()->material().GetTextureST(
            TreeShape::SpeckleMask);
        // The mask repeats in step with the growth, so a trunk 1.2 times as wide shows 1.2 times
        // as many repeats and the speckles keep their size.
        EXPECT_NEAR(st.x, kx, 1e-4f);
        EXPECT_NEAR(st.y, ky, 1e-4f);
        EXPECT_TRUE(st.z >= 0 && st.z <= 1 && st.w >= 0 && st.w <= 1);

        const auto tops = testing::ShapeRig::Children(tree.transform(), "Top");
        ASSERT_EQ(tops.size(), 1u);
        // The top is sunk 0.03 into the trunk: on a trunk 12 high it sits at 11.97.
        EXPECT_NEAR(tops[0]->localPosition().y, tree.height() - 0.03f, 1e-4f);
        EXPECT_FLOAT_EQ(tops[0]->localPosition().z, -0.1f);
        EXPECT_NEAR(tops[0]->localScale().x, kx, 1e-4f);
        // Both axes use the width factor, so a trunk that grows mainly in height does not distort
        // its top.
        EXPECT_NEAR(tops[0]->localScale().y, kx, 1e-4f);
        EXPECT_EQ(tops[0]->gameObject().GetComponent<eng::SpriteRenderer>()->color, tree.treeTopColor);
    }
}

TEST_F(TreeShapeTest, ReportedSizeFollowsTheTreesOwnScale) {
    FixTrunkGrowth(1, 1);
    TreeShape& tree = rig.Tree<TreeShape>({0.9f, 10});
    tree.transform().SetLocalScale({2, 0.5f, 1});
    EXPECT_FLOAT_EQ(tree.width(), 1.8f);
    EXPECT_FLOAT_EQ(tree.height(), 5);
}

TEST_F(TreeShapeTest, BirchAndPineBranchEveryDistanceDownToFourAndAHalf) {
    FixTrunkGrowth(1, 1);
    auto branch = rig.Compile(kBranchJson, "Branch");
    // Branches start 2.5 below the tip and go down in steps of 2.5 while they stay above 4.5, with
    // at most four. A trunk of 14 gives 11.5, 9 and 6.5, and the next step, 4, is too low.
    struct Case {
        float trunkHeight;
        std::vector<float> branches;
    };
    const Case cases[] = {
        {9, {6.5f}},                 // the next would be at 4, below the lowest
        {14, {11.5f, 9, 6.5f}},      //
        {15, {12.5f, 10, 7.5f, 5}},  // the count of 4 stops a fifth at 2.5
        {7, {}},                     // 4.5 itself is too low
    };
    for (const Case& c : cases) {
        const auto configure = [&](BranchedTreeShape& s) { s.branch = branch; };
        BirchShape& birch = rig.Tree<BirchShape>({2.56f, c.trunkHeight}, configure);
        PineShape& pine = rig.Tree<PineShape>({2.56f, c.trunkHeight}, configure);
        // The casts give both pointers one type, without which the braced list could not be
        // deduced.
        for (const BranchedTreeShape* tree :
             {static_cast<BranchedTreeShape*>(&birch), static_cast<BranchedTreeShape*>(&pine)}) {
            const auto branches = testing::ShapeRig::Children(tree->transform(), "Branch");
            // Exact comparison works here because all these heights are multiples of a half, which
            // a float holds without rounding. The order counts too: highest branch first.
            EXPECT_EQ(Heights(branches), c.branches) << "trunk " << c.trunkHeight;
            for (const eng::Transform* b : branches) EXPECT_FLOAT_EQ(b->localPosition().z, 0.1f);
        }
    }
}

TEST_F(TreeShapeTest, LeavesCloseInOnlyOnTrunksThinnerThanTheirWidth) {
    FixTrunkGrowth(1, 1);
    auto branch = rig.Compile(kBranchJson, "Branch");
    struct Case {
        float trunkWidth;
        float leafX;
    };
    // A trunk of 0.6 is 0.18 thinner than the 0.78 the leaves were placed for, so both leaves move
    // in by 0.18, to 1.04. A trunk of equal or greater width leaves them at 1.22.
    const Case cases[] = {{0.6f, 1.22f - 0.18f}, {0.78f, 1.22f}, {1.0f, 1.22f}};
    for (const Case& c : cases) {
        BirchShape& birch = rig.Tree<BirchShape>({c.trunkWidth, 12}, [&](BranchedTreeShape& s) {
            s.branch = branch;
            s.trunkWidth = 0.78f;
        });
        // A trunk 12 high carries two branches, at 9.5 and 7, since 4.5 is already too low.
        for (const eng::Transform* b : testing::ShapeRig::Children(birch.transform(), "Branch")) {
            EXPECT_NEAR(b->Find("LeftLeaf")->localPosition().x, -c.leafX, 1e-5f) << "trunk " << c.trunkWidth;
            EXPECT_NEAR(b->Find("RightLeaf")->localPosition().x, c.leafX, 1e-5f) << "trunk " << c.trunkWidth;
            EXPECT_FLOAT_EQ(b->Find("LeftLeaf")->localPosition().y, 0.06f);
        }
    }
}

class PoplarShapeTest : public TreeShapeTest {
protected:
    PoplarShape& Poplar(float trunkHeight) {
        return rig.Tree<PoplarShape>({0.8f, trunkHeight}, [&](PoplarShape& s) {
            s.branchs = {poplarBranch};
            s.treeBar = bar;
            // Hangs the bars directly on the tree, where Children() looks for them.
            s.barParent = &s.transform();
        });
    }

    std::shared_ptr<eng::Template> poplarBranch = rig.Compile(kPoplarBranchJson, "PoplarBranch");
    std::shared_ptr<eng::Template> bar = rig.Compile(kBarJson, "Bar");
};

TEST_F(PoplarShapeTest, BarsNeedTwoSpacingsOfTrunkAboveTen) {
    FixTrunkGrowth(1, 1);
    EXPECT_TRUE(testing::ShapeRig::Children(Poplar(12.9f).transform(), "Bar").empty()) << "h = 2.9 gives m = 1";

    std::vector<int> counts;
    for (int i = 0; i < 30; ++i) {
        const auto bars = testing::ShapeRig::Children(Poplar(16).transform(), "Bar");
        counts.push_back(static_cast<int>(bars.size()));
        // The first bar is measured from BarBase, so the spacing rule covers it as well.
        float previous = PoplarShape::BarBase;
        for (std::size_t k = 0; k < bars.size(); ++k) {
            const Vec3 p = bars[k]->localPosition();
            // First on the left, then alternating; each mirrored to point away from the trunk.
            const float side = k % 2 == 0 ? -1.0f : 1.0f;
            // Half the trunk's width plus 0.1 puts the bars at -0.5 and 0.5 in turn.
            EXPECT_FLOAT_EQ(p.x, side * (0.8f * 0.5f + 0.1f));
            EXPECT_FLOAT_EQ(bars[k]->localScale().x, side);
            EXPECT_GE(p.y - previous, 1.2f - 1e-4f);
            EXPECT_LE(p.y - previous, 1.5f + 1e-4f);
            EXPECT_LE(p.y, 16 - 10 + PoplarShape::BarBase + 1e-4f);
            previous = p.y;
        }
    }
    // Four spacings of at most 1.5 would fit into the 6 units, yet no tree may have more than
    // three bars, so the count is limited by m and not by the room left. Over 30 trees both counts
    // must turn up.
    EXPECT_EQ(*std::min_element(counts.begin(), counts.end()), 2) << "h = 6 gives m = 4: 2 or 3 bars";
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 3);
}

TEST_F(PoplarShapeTest, BranchHalvesSpreadByTheTrunksGrowth) {
    FixTrunkGrowth(1.2f, 1);
    int mirrored = 0;
    for (int i = 0; i < 20; ++i) {
        PoplarShape& poplar = Poplar(14);
        const auto branches = testing::ShapeRig::Children(poplar.transform(), "Branch");
        ASSERT_EQ(branches.size(), 1u);
        // The branch sits 2 below the tip of the 14 high trunk, whose height factor is 1.
        EXPECT_EQ(branches[0]->localPosition(), (Vec3{0, 12, 0.1f}));
        // The trunk grows from 0.8 to 0.96, and each half moves out by half of the extra 0.16.
        // Mirroring is done on the branch itself, so it does not change these local positions.
        EXPECT_NEAR(branches[0]->Find("Left")->localPosition().x, -0.08f, 1e-5f);
        EXPECT_NEAR(branches[0]->Find("Right")->localPosition().x, 0.08f, 1e-5f);
        mirrored += branches[0]->localScale().x < 0;
    }
    EXPECT_GT(mirrored, 0);
    EXPECT_LT(mirrored, 20);
}

}  // namespace
}  // namespace vs
