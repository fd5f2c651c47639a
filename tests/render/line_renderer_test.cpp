/*
 * Checks that a line component builds its strip in world space and draws its texture stretched or
 * tiled. Tests adjust the line made in SetUp, render it into a recording sink and count quads.
 * Each texture repeat adds a cut, so the quad count tells the modes apart.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/render/recording_sink.h"

namespace eng {
namespace {

using render_test::RecordingSink;

class RenderLineRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        line = &scene.CreateObject("line").AddComponent<LineRenderer>();
        line->positions = {{0, 0, 0}, {3, 0, 0}};
        line->startWidth = line->endWidth = 0.5f;
    }
    // The renderer's own material with a main texture, so texture repeats show as cuts.
    void UseTexture() {
        // The fixture owns the texture, so the deleter does nothing.
        line->material().SetTexture("_MainTex", std::shared_ptr<const Texture>(&texture, [](auto*) {}));
    }
    // Six indices make a quad. If nothing was drawn, at() throws and the test fails instead of
    // reading past the end.
    int QuadCount() const { return static_cast<int>(sink.batches.at(0).indices.size() / 6); }

    // Being declared before the scene, it outlives the material that points to it.
    const Texture texture{nullptr, 8, 8, {}};
    Time time;
    Scene scene{time};
    LineRenderer* line = nullptr;
    ShaderRegistry shaders;
    RecordingSink sink;
    DrawContext draw{shaders, sink};
};

TEST_F(RenderLineRendererTest, LocalPositionsFollowTheTransform) {
    line->useWorldSpace = false;
    line->transform().SetPosition({10, 5, 0});
    const LineStrip& strip = line->BuildStrip();
    ASSERT_EQ(strip.points.size(), 2u);
    // The end (3, 0) moves by (10, 5) to (13, 5), and the left edge lies half the width, 0.25,
    // above it.
    EXPECT_FLOAT_EQ(strip.points[1].left.x, 13);
    EXPECT_FLOAT_EQ(strip.points[1].left.y, 5.25f);
    const Rect bounds = line->bounds();
    EXPECT_TRUE(bounds.Contains({13, 5})) << "bounds are in world space too";
    EXPECT_FALSE(bounds.Contains({1, 0}));
}

TEST_F(RenderLineRendererTest, TileRepeatsTheTextureEveryUnitStretchSpansIt) {
    UseTexture();
    line->textureMode = LineTextureMode::Stretch;
    line->Render(draw);
    draw.Flush();
    EXPECT_EQ(QuadCount(), 1);

    // QuadCount reads the first batch, so the stretched one has to go before the next render.
    sink.batches.clear();
    line->textureMode = LineTextureMode::Tile;
    line->Render(draw);
    draw.Flush();
    EXPECT_EQ(QuadCount(), 3) << "a 3-unit line repeats the texture three times";
}

TEST_F(RenderLineRendererTest, UntexturedLineIsOneSolidPiecePerSegment) {
    // Without a texture Tile has no repeats to cut at, so only the joint divides this 6-unit line.
    line->positions = {{0, 0, 0}, {1, 0, 0}, {1, 5, 0}};
    line->textureMode = LineTextureMode::Tile;
    line->color = {0, 0, 1, 1};
    line->Render(draw);
    draw.Flush();
    ASSERT_EQ(sink.batches.size(), 1u);
    EXPECT_EQ(sink.batches[0].texture, nullptr);
    EXPECT_EQ(QuadCount(), 2);
    EXPECT_EQ(sink.batches[0].vertices[0].color.b, 255);
}

}  // namespace
}  // namespace eng
