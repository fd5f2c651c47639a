/*
 * Checks that stones and stumps take random shapes within their configured ranges and take new
 * ones whenever the map is redrawn. The fixture builds each piece in a bare scene, the first frame
 * shapes it, and raising onRedrawMap on the shared game manager shapes it again at once, with no
 * frame between. The manager lives in the rig's scene, so the rig is declared before it.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "game/flow/game_manager.h"
#include "game/world/shapes/stone_shape.h"
#include "game/world/shapes/stump_shape.h"
#include "tests/game/world/shapes/shape_rig.h"
#include "tests/support/game_manager_object.h"

namespace vs {
namespace {

using eng::Vec3;

class DecorShapeTest : public ::testing::Test {
protected:
    StoneShape& Stone() {
        return rig.Piece<StoneShape>([](eng::GameObject& root, StoneShape& stone) {
            // Unequal base values for x and y, here and in the texture scale, make swapped axes or
            // a lost base show up in the checks.
            root.transform().SetLocalScale({2, 1, 1});
            auto& sprite = root.AddComponent<eng::SpriteRenderer>();
            sprite.material().SetTextureScale(StoneShape::CircleMask, {3, 1.5f});
            stone.xMinRange = -0.2f;
            stone.xMaxRange = 0.4f;
            stone.yMinRange = 0.1f;
            stone.yMaxRange = 0.3f;
        });
    }
    StumpShape& Stump() {
        return rig.Piece<StumpShape>([](eng::GameObject& root, StumpShape& stump) {
            stump.treeStump = &root.AddComponent<eng::SpriteRenderer>();
            stump.minScale = 0;
            stump.maxScale = 0.5f;
        });
    }
    static void ExpectStoneShaped(const StoneShape& stone) {
        const Vec3 s = stone.transform().localScale();
        // Recovers the random shares from the scale by undoing the base of (2, 1): a width of 2.8
        // means rx = 0.4, and the mask's x scale must then be 3 * 1.4 = 4.2.
        const float rx = s.x / 2 - 1, ry = s.y - 1;
        EXPECT_TRUE(rx >= -0.2f - 1e-5f && rx <= 0.4f + 1e-5f) << rx;
        EXPECT_TRUE(ry >= 0.1f - 1e-5f && ry <= 0.3f + 1e-5f) << ry;
        const eng::Vec4 st = stone.gameObject().GetComponent<eng::SpriteRenderer>()->sharedMaterial().GetTextureST(
            StoneShape::CircleMask);
        EXPECT_NEAR(st.x, 3 * (1 + rx), 1e-4f);
        EXPECT_NEAR(st.y, 1.5f * (1 + ry), 1e-4f);
    }

    testing::ShapeRig rig;
    GameManager& gm = testing::AddGameManager(rig.game.scene);
};

TEST_F(DecorShapeTest, StonesAreShapedBeforeTheirFirstFrameAndAnewOnEveryRedraw) {
    StoneShape& stone = Stone();
    // The template's mask scale is already taken before the first frame, while the transform is
    // still untouched.
    EXPECT_EQ(stone.initialVector, (eng::Vec2{3, 1.5f}));
    EXPECT_EQ(stone.transform().localScale(), (Vec3{2, 1, 1})) << "not before its first frame";
    rig.game.Frame();
    ExpectStoneShaped(stone);
    // Many redraws: each shape starts again from the template, so the stone never drifts away.
    for (int i = 0; i < 50; ++i) {
        const Vec3 before = stone.transform().localScale();
        gm.onRedrawMap.Raise();
        ExpectStoneShaped(stone);
        EXPECT_NE(stone.transform().localScale(), before);
    }
}

TEST_F(DecorShapeTest, StumpsScaleUniformlyAndSometimesMirror) {
    StumpShape& stump = Stump();
    rig.game.Frame();
    int mirrored = 0;
    for (int i = 0; i < 40; ++i) {
        const Vec3 s = stump.transform().localScale();
        EXPECT_TRUE(s.y >= 1 && s.y <= 1.5f) << s.y;
        EXPECT_FLOAT_EQ(s.z, s.y);
        // Mirroring flips only the sign of x, so its size must still match y.
        EXPECT_FLOAT_EQ(std::fabs(s.x), s.y);
        mirrored += s.x < 0;
        const eng::Vec4 st = stump.treeStump->sharedMaterial().GetTextureST(StumpShape::SpeckleMask);
        EXPECT_EQ(st.z, 0);
        EXPECT_TRUE(st.w >= 0 && st.w <= 1);
        gm.onRedrawMap.Raise();
    }
    // Over 40 shapes both orientations must turn up.
    EXPECT_GT(mirrored, 0);
    EXPECT_LT(mirrored, 40);
}

TEST_F(DecorShapeTest, ADestroyedStoneNoLongerListensForRedraws) {
    StoneShape& stone = Stone();
    rig.game.Frame();
    // Compared as a difference, since the manager's event may have other listeners besides the
    // stone.
    const std::size_t listening = gm.onRedrawMap.SubscriberCount();
    rig.game.scene.Destroy(&stone.gameObject());
    rig.game.Frame();
    EXPECT_EQ(gm.onRedrawMap.SubscriberCount(), listening - 1);
    // Raising once more shows that the event no longer reaches the destroyed stone.
    gm.onRedrawMap.Raise();
}

}  // namespace
}  // namespace vs
