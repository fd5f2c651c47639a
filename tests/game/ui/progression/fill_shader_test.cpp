/*
 * Draws one quad through the "UI/Fill" shader into a recording sink and checks the vertices that
 * come out, with no window or real texture. Each case sets the material's `_Range`, or leaves it
 * unset, and names the share of the picture that should remain. The same cases run on an upright
 * quad and on one turned a quarter, so the cut is tested along the picture's own up direction and
 * not just the screen's.
 */
#include "game/ui/progression/fill_shader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/render/draw_context.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "tests/render/recording_sink.h"

namespace vs {
namespace {

// No pixels stand behind it; the tests look at positions and texture coordinates alone.
const eng::Texture kIcon(nullptr, 200, 200, {});

struct FillCase {
    const char* name;
    std::optional<float> range;
    // The share of the picture drawn, from its bottom; 0 draws nothing.
    float shown;
};

class FillShaderTest : public ::testing::TestWithParam<FillCase> {
protected:
    FillShaderTest() { RegisterFillShader(shaders); }

    // The quad through the shader; the batches it sent.
    const std::vector<eng::render_test::RecordedBatch>& Draw(const eng::Quad& corners) {
        eng::Material material("UI/Fill");
        // Left unset for the nullopt case, which thereby tests the shader's own default: the whole
        // picture.
        if (GetParam().range) material.SetFloat("_Range", *GetParam().range);
        const eng::TexturedQuad quad{corners, {}};
        draw.Draw({.material = material, .texture = &kIcon, .quads = {&quad, 1}});
        // The sink is read straight afterwards, so whatever the context still holds has to be sent
        // first.
        draw.Flush();
        return sink.batches;
    }

    // The order matters: members are built in this order, and `draw` is constructed from the two
    // above it.
    eng::ShaderRegistry shaders;
    eng::render_test::RecordingSink sink;
    eng::DrawContext draw{shaders, sink};
};

TEST_P(FillShaderTest, RevealsThePictureFromItsBottomUpToTheEdge) {
    const float shown = GetParam().shown;
    const auto& batches = Draw(eng::QuadFromRect({0, 0, 10, 100}));
    if (shown == 0) {
        // Both ways of drawing nothing are accepted, no batch at all or one without vertices.
        EXPECT_TRUE(batches.empty() || batches[0].vertices.empty());
        return;
    }
    ASSERT_EQ(batches.size(), 1u);
    float lowest = INFINITY, highest = -INFINITY, topV = INFINITY, bottomV = -INFINITY;
    for (const SDL_Vertex& v : batches[0].vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
        topV = std::min(topV, v.tex_coord.y);
        bottomV = std::max(bottomV, v.tex_coord.y);
    }
    EXPECT_NEAR(lowest, 0, 1e-4f) << "from the bottom";
    EXPECT_NEAR(highest, 100 * shown, 1e-3f);
    EXPECT_NEAR(bottomV, 1, 1e-5f) << "the picture's bottom row";
    // v runs downwards, 1 at the bottom row. Half shown means a quad up to y = 50 with v from 1 to
    // 0.5, so the picture is cut and not squeezed.
    EXPECT_NEAR(topV, 1 - shown, 1e-5f) << "as much of the picture as of the quad";
}

TEST_P(FillShaderTest, RevealsAlongThePicturesOwnUpWhenTurned) {
    const float shown = GetParam().shown;
    // Turned a quarter: its bottom edge on the y axis, its top 100 to the left.
    const auto& batches = Draw({eng::Vec2{0, 0}, eng::Vec2{0, 10}, eng::Vec2{-100, 10}, eng::Vec2{-100, 0}});
    if (shown == 0) return;
    ASSERT_EQ(batches.size(), 1u);
    float left = INFINITY;
    for (const SDL_Vertex& v : batches[0].vertices) left = std::min(left, v.position.x);
    EXPECT_NEAR(left, -100 * shown, 1e-3f);
}

// The share is (edge + 1) / 2 held to 0..1: an edge of 0.5 gives 0.75, 3 gives 1 and -2 gives 0.
// NaN draws nothing.
INSTANTIATE_TEST_SUITE_P(Table, FillShaderTest,
                         ::testing::Values(FillCase{"Empty", -1, 0}, FillCase{"Half", 0, 0.5f},
                                           FillCase{"ThreeQuarters", 0.5f, 0.75f}, FillCase{"Full", 1, 1},
                                           FillCase{"NoEdgeSet", std::nullopt, 1}, FillCase{"PastTheTop", 3, 1},
                                           FillCase{"BelowTheBottom", -2, 0}, FillCase{"NotANumber", NAN, 0}),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vs
