/*
 * Checks the geometry a sprite renderer produces, without drawing it. The fixture gives one
 * renderer a sprite with its pivot at the bottom-left corner; the tests change its mode, size,
 * flip or transform and compare the quads from BuildQuads, or bounds(), with rectangles worked out
 * by hand. BuildQuads fills a caller's array and returns how many entries it used, so entries past
 * that count mean nothing.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace eng {
namespace {

void ExpectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.width, expected.width, 1e-5f);
    EXPECT_NEAR(actual.height, expected.height, 1e-5f);
}

class RenderSpriteRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = &scene.CreateObject("s").AddComponent<SpriteRenderer>();
        // 32 x 32 pixels at 32 per unit with an 8-pixel border: a one-unit square, quarter-unit corners.
        renderer->SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 32, 32}, Vec2{0, 0}, 32.0f, Vec4{8, 8, 8, 8}));
    }
    // The texture has a size but no SDL texture behind it, which is enough here because nothing is
    // rendered.
    std::shared_ptr<const Texture> texture = std::make_shared<Texture>(nullptr, 32, 32, std::weak_ptr<const bool>());
    Time time;
    Scene scene{time};
    // Points at a component that belongs to the scene; SetUp fills it in for each test.
    SpriteRenderer* renderer = nullptr;
    std::array<TexturedQuad, 9> quads;
};

TEST_F(RenderSpriteRendererTest, SimpleSpriteIsOneQuadAtItsPivot) {
    renderer->transform().SetPosition({2, 1, 0});
    ASSERT_EQ(renderer->BuildQuads(quads), 1u);
    ExpectRectNear(BoundsOf(quads[0].corners), {2, 1, 1, 1});
    EXPECT_EQ(quads[0].uv, UVRect{});
}

TEST_F(RenderSpriteRendererTest, SlicedSpriteKeepsCornersAtTheirSize) {
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    renderer->SetSize({3, 1.5f});
    ASSERT_EQ(renderer->BuildQuads(quads), 9u);
    ExpectRectNear(BoundsOf(quads[0].corners), {0, 0, 0.25f, 0.25f});
    // The corners take 8 / 32 = 0.25 units on each side, so the centre is 3 - 0.5 = 2.5 wide and
    // 1.5 - 0.5 = 1 high.
    ExpectRectNear(BoundsOf(quads[4].corners), {0.25f, 0.25f, 2.5f, 1.0f});
    ExpectRectNear(BoundsOf(quads[8].corners), {2.75f, 1.25f, 0.25f, 0.25f});
    ExpectRectNear(renderer->bounds(), {0, 0, 3, 1.5f});

    // The transform's scale applies to everything, corners included.
    renderer->transform().SetLocalScale({2, 2, 1});
    // The array holds the result of the earlier call, so it must be rebuilt to pick up the new
    // scale.
    renderer->BuildQuads(quads);
    ExpectRectNear(BoundsOf(quads[0].corners), {0, 0, 0.5f, 0.5f});
}

TEST_F(RenderSpriteRendererTest, FlipMirrorsAboutThePivot) {
    renderer->SetFlipX(true);
    // The pivot is the left edge, so mirroring moves the square from x 0..1 to -1..0.
    ExpectRectNear(renderer->bounds(), {-1, 0, 1, 1});
    renderer->BuildQuads(quads);
    EXPECT_NEAR(quads[0].corners[0].x, 0, 1e-5f) << "the texture's left edge is now on the right";
    renderer->SetFlipX(false);
    renderer->SetFlipY(true);
    ExpectRectNear(renderer->bounds(), {0, -1, 1, 1});
}

TEST_F(RenderSpriteRendererTest, BoundsFollowRotation) {
    renderer->transform().SetRotation(90);
    // A quarter turn anticlockwise sends (1, 0) to (0, 1) and (0, 1) to (-1, 0), so the square
    // ends up left of its pivot.
    ExpectRectNear(renderer->bounds(), {-1, 0, 1, 1});
}

TEST_F(RenderSpriteRendererTest, NoSpriteDrawsNothing) {
    renderer->SetSprite(nullptr);
    EXPECT_EQ(renderer->BuildQuads(quads), 0u);
}

}  // namespace
}  // namespace eng
