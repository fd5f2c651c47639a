/*
 * Feeds sliced sprite pieces, overlays and materials through a DrawContext into a recording sink
 * and checks the geometry that comes out, without a window or real textures. The fixture registers
 * the scenery shaders, and Vertices() flushes the context and flattens the recorded batches into
 * triangle corners. Some tests call the frame and overlay helpers directly, while others go
 * through a material so that its shader does the work.
 */
#include "game/world/shapes/scenery_shaders.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/nine_slice.h"
#include "engine/render/shader.h"
#include "game/world/shapes/sprite_frame.h"
#include "game/world/shapes/tiled_overlay.h"
#include "tests/render/recording_sink.h"

namespace vs {
namespace {

using eng::Vec2;

// Pieces as a sliced sprite renderer hands them to a shader: a 0.9 x 10 trunk with fixed end
// bands, rotated, mirrored and stretched by its object.
struct SlicedTrunk {
    SlicedTrunk() {
        std::array<eng::SlicePiece, 9> slices;
        // Only the lower and upper bands have a size, so the slices form a single column of three:
        // foot, stretched middle and top.
        const std::size_t n = eng::NineSlice(rect, {0, 1.6f, 0, 0.6f}, {}, {0, 0.16f, 0, 0.06f}, slices);
        for (std::size_t i = 0; i < n; ++i) {
            pieces.push_back({eng::TransformQuad(toWorld, eng::QuadFromRect(slices[i].rect)), slices[i].uv});
        }
    }
    eng::Rect rect{-0.45f, 0, 0.9f, 10};
    eng::Affine2 toWorld = eng::Affine2::TRS({3, 1}, 30, {-1, 2});
    std::vector<eng::TexturedQuad> pieces;
};

class SceneryShaderTest : public ::testing::Test {
protected:
    SceneryShaderTest() { RegisterSceneryShaders(shaders); }

    std::vector<SDL_Vertex> Vertices() {
        draw.Flush();
        std::vector<SDL_Vertex> all;
        for (const auto& batch : sink.batches) {
            // Follows the indices, so a corner shared by two triangles appears twice and a quad
            // counts as six vertices. The size checks below rely on that.
            for (int i : batch.indices) all.push_back(batch.vertices[static_cast<std::size_t>(i)]);
        }
        return all;
    }
    TiledOverlay Overlay(eng::Vec4 st) {
        TiledOverlay overlay;
        overlay.texture = &mask;
        overlay.st = st;
        return overlay;
    }
    static void ExpectNear(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }

    // The textures have no image behind them. They serve as distinct addresses that the recorded
    // batches can be compared with.
    eng::Texture texture{nullptr, 16, 16, {}};
    eng::Texture mask{nullptr, 16, 16, {}};
    eng::ShaderRegistry shaders;
    eng::render_test::RecordingSink sink;
    // Built from shaders and sink, so both must be declared above it.
    eng::DrawContext draw{shaders, sink};
    // A 2 x 4 frame at the origin.
    SpriteFrame frame{{0, 0}, {2, 0}, {0, 4}, {}};
};

TEST_F(SceneryShaderTest, FrameOfSlicedPiecesIsTheWholeDrawnRectangle) {
    const SlicedTrunk trunk;
    ASSERT_EQ(trunk.pieces.size(), 3u);
    const auto f = FrameOf(trunk.pieces);
    ASSERT_TRUE(f);
    // The corners follow the sprite's own axes, not the world's. The object mirrors x, so the
    // sprite's left foot lands at x = 3 + 0.45 * cos 30, about 3.39, and its right foot at about
    // 2.61.
    ExpectNear(f->At(0, 0), trunk.toWorld.Apply({-0.45f, 0}));
    ExpectNear(f->At(1, 0), trunk.toWorld.Apply({0.45f, 0}));
    ExpectNear(f->At(0, 1), trunk.toWorld.Apply({-0.45f, 10}));
    ExpectNear(f->At(1, 1), trunk.toWorld.Apply({0.45f, 10}));
    EXPECT_EQ(f->uv, eng::UVRect{});
    EXPECT_FALSE(FrameOf({}));
}

TEST_F(SceneryShaderTest, RepeatsAreCutWhereTheyBeginAndEachCellStaysInOneRepeat) {
    const eng::Vec4 st{2, 3, 0.25f, 0.5f};
    DrawTiledOverlay(draw, frame, Overlay(st));
    const auto vertices = Vertices();
    // Across: 0.25..2.25 cuts at 1 and 2; up: 0.5..3.5 cuts at 1, 2 and 3.
    EXPECT_EQ(vertices.size(), 3u * 4u * 6u);
    for (const SDL_Vertex& v : vertices) {
        // Converts a position back into repeats. On the 2 wide frame x = 0.75 gives 0.375 * 2 +
        // 0.25 = 1, which is where the first cut falls.
        const float across = v.position.x / 2 * st.x + st.z;
        const float up = v.position.y / 4 * st.y + st.w;
        const float u = v.tex_coord.x, t = 1 - v.tex_coord.y;  // SDL's v runs down the image
        EXPECT_TRUE(u >= -1e-5f && u <= 1 + 1e-5f && t >= -1e-5f && t <= 1 + 1e-5f);
        // The difference must be a whole number. At the cut where across is 1, the cell on the
        // left ends with u = 1 and the cell on the right starts with u = 0, and both pass.
        EXPECT_NEAR(across - u, std::round(across - u), 1e-4f) << "u follows the repeats";
        EXPECT_NEAR(up - t, std::round(up - t), 1e-4f) << "v follows the repeats";
    }
}

TEST_F(SceneryShaderTest, OverlayStaysInItsAreaAndFadesInFromItsEdges) {
    TiledOverlay overlay = Overlay({1, 1, 0, 0});
    // These are fractions of the frame: on 2 x 4 units they cover x from 0.5 to 1.5 and y from 1
    // to 3. The fade below is measured in world units instead.
    overlay.area = {0.25f, 0.25f, 0.75f, 0.75f};
    overlay.fade = 0.2f;
    overlay.color = {1, 1, 1, 0.5f};
    DrawTiledOverlay(draw, frame, overlay);
    const auto vertices = Vertices();
    ASSERT_FALSE(vertices.empty());
    for (const SDL_Vertex& v : vertices) {
        const float x = v.position.x, y = v.position.y;
        EXPECT_TRUE(x >= 0.5f - 1e-4f && x <= 1.5f + 1e-4f && y >= 1 - 1e-4f && y <= 3 + 1e-4f) << x << "," << y;
        // Distance to the nearest edge of the area. Vertices on the edge must be clear and those
        // at least 0.2 inside must have the full alpha of 0.5, which is about 128 of 255; those
        // between are left unchecked.
        const float inset = std::min({x - 0.5f, 1.5f - x, y - 1, 3 - y});
        if (inset < 1e-4f) {
            EXPECT_EQ(v.color.a, 0) << "at the area's edge";
        } else if (inset > 0.2f - 1e-4f) {
            EXPECT_NEAR(v.color.a, 128, 1) << "past the fade";
        }
    }
}

TEST_F(SceneryShaderTest, TooManyRepeatsOrNoneDrawNothing) {
    // The first value asks for a thousand repeats across, the second for zero repeats upwards.
    for (const eng::Vec4 st : {eng::Vec4{1000, 1, 0, 0}, eng::Vec4{1, 0, 0, 0}}) {
        DrawTiledOverlay(draw, frame, Overlay(st));
    }
    EXPECT_TRUE(Vertices().empty());
}

TEST_F(SceneryShaderTest, TiledRepeatsTheWholeSpriteInsteadOfStretchingIt) {
    // A storey column three storeys high, sliced with a fixed bottom band.
    std::array<eng::SlicePiece, 9> slices;
    const std::size_t n = eng::NineSlice({-1, 0, 2, 4.5f}, {0, 0.2f, 0, 0}, {}, {0, 0.13f, 0, 0}, slices);
    std::vector<eng::TexturedQuad> pieces;
    for (std::size_t i = 0; i < n; ++i) pieces.push_back({eng::QuadFromRect(slices[i].rect), slices[i].uv});
    eng::Material material("Tiled");
    material.SetTextureScale("_MainTex", {1, 3});
    draw.Draw({.material = material, .texture = &texture, .quads = pieces});
    const auto vertices = Vertices();
    // One quad per storey, however the sprite was sliced. Each must be 4.5 / 3 = 1.5 high and show
    // the full height of the picture.
    ASSERT_EQ(vertices.size(), 3u * 6u);
    for (std::size_t cell = 0; cell < 3; ++cell) {
        float low = 1e9f, high = -1e9f, vLow = 1e9f, vHigh = -1e9f;
        // Relies on the six vertices of a cell being next to each other in the output.
        for (std::size_t i = cell * 6; i < cell * 6 + 6; ++i) {
            low = std::min(low, vertices[i].position.y);
            high = std::max(high, vertices[i].position.y);
            vLow = std::min(vLow, vertices[i].tex_coord.y);
            vHigh = std::max(vHigh, vertices[i].tex_coord.y);
        }
        EXPECT_NEAR(high - low, 1.5f, 1e-4f);
        EXPECT_NEAR(vLow, 0, 1e-5f);
        EXPECT_NEAR(vHigh, 1, 1e-5f);
    }
}

TEST_F(SceneryShaderTest, SpeckleDrawsTheSpriteThenEachMaskItsMaterialHas) {
    const SlicedTrunk trunk;
    eng::Material material("Speckle");
    // The mask belongs to the fixture, so the shared pointer gets a deleter that does nothing.
    material.SetTexture("_SpeckleMask", std::shared_ptr<const eng::Texture>(&mask, [](const eng::Texture*) {}));
    material.SetTextureScale("_SpeckleMask", {2, 20});
    draw.Draw({.material = material, .texture = &texture, .quads = trunk.pieces});
    draw.Flush();
    // Stops here with fewer than two batches, as front and back would then not be two separate
    // draws.
    ASSERT_GE(sink.batches.size(), 2u);
    EXPECT_EQ(sink.batches.front().texture, &texture);
    EXPECT_EQ(sink.batches.back().texture, &mask);
}

}  // namespace
}  // namespace vs
