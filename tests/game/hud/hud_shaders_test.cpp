/*
 * Checks the HUD's scroll and heat shaders by the vertices they send, with a recording sink in
 * place of a real renderer. Draw puts one quad through the fixture's context, flushes it and hands
 * back the sink's own list of batches, so the tests that draw repeatedly clear that list between
 * draws.
 */
#include "game/hud/hud_shaders.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "tests/render/recording_sink.h"

namespace vs {
namespace {

const eng::Texture kTile(nullptr, 48, 16, {});

class HudShadersTest : public ::testing::Test {
protected:
    HudShadersTest() { RegisterHudShaders(shaders); }

    // One 100-wide quad through the shader; the batches it sent.
    const std::vector<eng::render_test::RecordedBatch>& Draw(const eng::Material& material) {
        const eng::TexturedQuad quad{eng::QuadFromRect({0, 0, 100, 10}), {}};
        draw.Draw({.material = material, .texture = &kTile, .quads = {&quad, 1}});
        draw.Flush();
        return sink.batches;
    }

    eng::ShaderRegistry shaders;
    eng::render_test::RecordingSink sink;
    // Declared last because it is built from the two members above, and members are constructed in
    // the order they are declared.
    eng::DrawContext draw{shaders, sink};
};

struct ScrollCase {
    const char* name;
    float repeats, offset;
    // Where the pieces start along the quad, and the u each starts at.
    std::vector<float> starts, us;
};

// The shared fixture is already a Test, so the parameter comes in through the interface alone;
// TestWithParam would bring in a second Test base.
class HudScrollTest : public HudShadersTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(HudScrollTest, TheTileRepeatsAndWrapsWhereItsOffsetEnds) {
    eng::Material material("HUD/Scroll");
    material.SetVector("_MainTex_ST", {GetParam().repeats, 1, GetParam().offset, 0});
    const auto& batches = Draw(material);
    ASSERT_EQ(batches.size(), 1u);
    const std::vector<SDL_Vertex>& v = batches[0].vertices;
    // Four vertices make one piece, so vertex 4 * i is the first corner of piece i.
    ASSERT_EQ(v.size(), 4 * GetParam().starts.size());
    for (std::size_t i = 0; i < GetParam().starts.size(); ++i) {
        EXPECT_NEAR(v[4 * i].position.x, GetParam().starts[i], 1e-3f) << i;
        EXPECT_NEAR(v[4 * i].tex_coord.x, GetParam().us[i], 1e-4f) << i;
    }
}

// With one repeat and a shift of 0.25, u runs from 0.25 to 1.25 and wraps at 1, three quarters
// along, hence a second piece at 75. A shift of -5.75 leaves the same 0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, HudScrollTest,
    ::testing::Values(ScrollCase{"Once", 1, 0, {0}, {0}}, ScrollCase{"ShiftedAQuarter", 1, 0.25f, {0, 75}, {0.25f, 0}},
                      ScrollCase{"ThreeTimes", 3, 0, {0, 100.0f / 3, 200.0f / 3}, {0, 0, 0}},
                      ScrollCase{"BackwardsWrapsToTheSameShift", 1, -5.75f, {0, 75}, {0.25f, 0}},
                      // Offsets that land a hair short of a repeat's end once multiplied out.
                      ScrollCase{"AwkwardThirds", 3, 0.1f, {0, 30, 63.3333f, 96.6667f}, {0.1f, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

TEST_F(HudShadersTest, ScrollingThroughEveryOffsetOfAWarningEnds) {
    eng::Material material("HUD/Scroll");
    // A warning's lines over three seconds at 60 frames a second, each frame's offset drawn.
    for (int frame = 0; frame < 180; ++frame) {
        material.SetVector("_MainTex_ST", {6, 1, frame / 60.0f * -5, 0});
        const auto& batches = Draw(material);
        ASSERT_EQ(batches.back().vertices.size() % 4, 0u);
        // Six repeats make six pieces when the shift is whole and seven otherwise: at frame 3 the
        // offset is -0.25, which gives a part tile, five whole ones and another part.
        EXPECT_LE(batches.back().vertices.size(), 4u * 7) << "frame " << frame;
        sink.batches.clear();
    }
}

// A material whose _HeatForce was never set counts as cold.
TEST_F(HudShadersTest, HeatAddsAWarmerLargerGlowOnlyWhenHot) {
    eng::Material material("HUD/Heat");
    EXPECT_EQ(Draw(material).size(), 1u) << "cold: the icon alone";
    sink.batches.clear();
    material.SetFloat("_HeatForce", 0.076f);
    const auto& batches = Draw(material);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[1].blend, eng::BlendMode::Additive);
    EXPECT_LT(batches[1].vertices[0].position.x, batches[0].vertices[0].position.x) << "the glow reaches past the icon";
}

}  // namespace
}  // namespace vs
