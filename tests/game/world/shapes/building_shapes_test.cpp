/*
 * Builds pieces through ShapeRig, which adds the components and sets the shape's fields before the
 * shape wakes, then reads back the sprite, collider, roof and reported size that the waking shape
 * left behind. Heights, storeys and scales vary from piece to piece, so most checks build many
 * pieces and test how the parts relate to one another instead of fixed values. The fixed values
 * appear where equal limits leave a single outcome.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/material.h"
#include "game/flow/game_parameter.h"
#include "game/world/shapes/cactus_shape.h"
#include "game/world/shapes/guerite_shape.h"
#include "tests/game/world/shapes/shape_rig.h"

namespace vs {
namespace {

using eng::Vec2;

class BuildingShapeTest : public ::testing::Test {
protected:
    CactusShape& Cactus() {
        return rig.Piece<CactusShape>([](eng::GameObject& root, CactusShape&) {
            testing::ShapeRig::AddSlicedBody(root, {2.4f, CactusShape::StandardHeight});
            // Narrows the collider to 0.8 while the sprite stays 2.4 wide, so a reported width
            // shows which of the two it came from.
            root.GetComponent<eng::BoxCollider2D>()->SetSize({0.8f, CactusShape::StandardHeight});
        });
    }
    GueriteShape& Guerite() {
        return rig.Piece<GueriteShape>([this](eng::GameObject& root, GueriteShape& shape) {
            testing::ShapeRig::AddSlicedBody(root, {2, 1.5f});
            eng::GameObject& roof = rig.game.scene.CreateObject("Roof", &root.transform());
            // The roof starts on top of the 1.5 high body, so its y must afterwards equal the
            // body's new height.
            roof.transform().SetLocalPosition({0, 1.5f, 0});
            shape.roof = &roof.transform();
        });
    }
    static const eng::BoxCollider2D& Box(const eng::Behaviour& shape) {
        return *shape.gameObject().GetComponent<eng::BoxCollider2D>();
    }
    static const eng::SpriteRenderer& Sprite(const eng::Behaviour& shape) {
        return *shape.gameObject().GetComponent<eng::SpriteRenderer>();
    }

    testing::ShapeRig rig;
};

TEST_F(BuildingShapeTest, CactusOfStandardHeightKeepsItsCollider) {
    // Equal limits leave one possible height. They must be set before the piece is built, because
    // the shape takes its size on waking.
    GameParameter::cactusMinHeight = GameParameter::cactusMaxHeight = CactusShape::StandardHeight;
    const CactusShape& cactus = Cactus();
    EXPECT_EQ(Box(cactus).size(), (Vec2{0.8f, CactusShape::StandardHeight}));
    EXPECT_EQ(Box(cactus).offset(), (Vec2{0, CactusShape::StandardHeight / 2}));
    EXPECT_EQ(Sprite(cactus).size(), (Vec2{2.4f, CactusShape::StandardHeight}));
}

TEST_F(BuildingShapeTest, CactusStretchesWithItsFootOnTheGround) {
    for (int i = 0; i < 30; ++i) {
        const CactusShape& cactus = Cactus();
        const float h = Sprite(cactus).size().y;
        EXPECT_GE(h, GameParameter::cactusMinHeight);
        EXPECT_LE(h, GameParameter::cactusMaxHeight);
        EXPECT_FLOAT_EQ(Sprite(cactus).size().x, 2.4f);
        EXPECT_NEAR(Box(cactus).size().y, h, 1e-4f);
        // The offset is the box's centre, so taking off half the height gives its lower edge,
        // which must stay at the object's origin.
        EXPECT_NEAR(Box(cactus).offset().y - Box(cactus).size().y / 2, 0, 1e-4f);
        const float s = cactus.transform().localScale().x;
        EXPECT_GE(s, GameParameter::cactusMinScale);
        EXPECT_LE(s, GameParameter::cactusMaxScale);
        EXPECT_FLOAT_EQ(cactus.transform().localScale().y, s);
        EXPECT_NEAR(cactus.height(), h * s, 1e-4f);
        EXPECT_NEAR(cactus.width(), 0.8f * s, 1e-4f);
    }
}

TEST_F(BuildingShapeTest, GueriteStacksThreeToSixStoreysNeverSeven) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const GueriteShape& guerite = Guerite();
        const float e = Sprite(guerite).size().y - 1.5f;
        // Adding 0.5 before the cast rounds to the nearest whole count: a ratio of 3.9999 gives 4,
        // not 3. The next check then makes sure the growth really was a whole number of storeys.
        const int storeys = static_cast<int>(e / GueriteShape::StoreyHeight + 0.5f);
        seen.insert(storeys);
        EXPECT_NEAR(e, storeys * GueriteShape::StoreyHeight, 1e-4f);
        EXPECT_NEAR(Box(guerite).size().y, 1.5f + e, 1e-4f);
        EXPECT_NEAR(Box(guerite).offset().y, (1.5f + e) / 2, 1e-4f);
        EXPECT_NEAR(guerite.roof->localPosition().y, 1.5f + e, 1e-4f);
        // One picture of the storey per storey, the lowest behind the base.
        EXPECT_NEAR(Sprite(guerite).sharedMaterial().GetTextureST("_MainTex").y, storeys + 1, 1e-4f);
        const float s = guerite.transform().localScale().x;
        EXPECT_NEAR(guerite.height(), (1.5f + e) * s, 1e-4f);
        EXPECT_NEAR(guerite.width(), 2 * s, 1e-4f);
    }
    // Comparing the whole set catches a count that is missing as well as one that is out of range.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

}  // namespace
}  // namespace vs
