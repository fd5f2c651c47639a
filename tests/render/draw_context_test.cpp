/*
 * Tests how draw calls are gathered into batches that share a texture and blend mode, with a
 * recording sink in place of a graphics device. A test adds quads, triangles or strip sections,
 * calls Flush to push what is pending to the sink, then inspects the vertices and indices. Draw
 * looks up a shader function by the material's shader name, and that function adds its geometry
 * back through the same context.
 */
#include "engine/render/draw_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/texture.h"
#include "tests/render/recording_sink.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

using render_test::LogCapture;
using render_test::RecordingSink;

// Fake textures: only their identity matters to the batcher.
const Texture kBody(nullptr, 16, 16, {});
const Texture kHead(nullptr, 16, 16, {});

// The rope shader the game will write: a body texture repeated along the line by its ST, and a
// head texture over the last _HeadRange of the length.
void DrawTestRope(const ShaderInput& in, DrawContext& draw) {
    // The strip is dereferenced below, so a draw without one ends here.
    if (!in.line) return;
    // Keeps bodyEnd within 0..1, so neither section can run backwards.
    const float head = std::clamp(in.material.GetFloat("_HeadRange"), 0.0f, 1.0f);
    const Vec4 st = in.material.GetTextureST("_BodyTex");
    const float bodyEnd = 1 - head;
    // The ranges are fractions of the strip's length. The body's u starts at the offset st.z and
    // grows by st.x over a full length: with 3 repeats and a head of 0.25 it runs from 0 to 3 *
    // 0.75 = 2.25. A longer head therefore cuts the body short without changing the size of a
    // repeat.
    draw.AddStripSection(in.material.GetTexture("_BodyTex"), *in.line, {0, bodyEnd}, {st.z, st.z + st.x * bodyEnd},
                         in.color);
    // Here u runs 0..1 whatever the head's share, so its texture appears exactly once.
    draw.AddStripSection(in.material.GetTexture("_HeadTex"), *in.line, {bodyEnd, 1}, {0, 1}, in.color);
}

class RenderDrawContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A straight line from x = 0 to 8, so the distance along the strip equals x and its only
        // joint is at x = 4.
        const std::vector<Vec2> centre{{0, 0}, {4, 0}, {8, 0}};
        BuildLineStrip(centre, 1, 1, strip);
    }
    // Every vertex x of a batch, sorted and de-duplicated.
    static std::vector<float> CutsAlongX(const render_test::RecordedBatch& batch) {
        std::vector<float> xs;
        for (const SDL_Vertex& v : batch.vertices) xs.push_back(v.position.x);
        std::sort(xs.begin(), xs.end());
        // std::unique merges neighbours only, hence the sort. The tolerance joins vertices of one
        // cut that differ by rounding.
        xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }), xs.end());
        return xs;
    }
    ShaderRegistry shaders;
    RecordingSink sink;
    // Built from the two members above, so it must stay below them.
    DrawContext draw{shaders, sink};
    LineStrip strip;
};

TEST_F(RenderDrawContextTest, SameTextureAndBlendShareOneBatch) {
    const Quad quad = QuadFromRect({0, 0, 1, 1});
    for (int i = 0; i < 10; ++i) draw.AddQuad(&kBody, quad, {}, Color::White());
    draw.AddQuad(&kHead, quad, {}, Color::White());
    draw.AddQuad(&kHead, quad, {}, Color::White(), BlendMode::Additive);
    draw.AddQuad(&kHead, quad, {}, Color::White(), BlendMode::Additive);
    draw.Flush();
    ASSERT_EQ(sink.batches.size(), 3u);
    // Ten quads of 6 indices make 60. The other texture opens the second batch and the additive
    // blend the third, and 13 quads in all give 26 triangles.
    EXPECT_EQ(sink.batches[0].indices.size(), 60u);
    EXPECT_EQ(sink.batches[2].blend, BlendMode::Additive);
    EXPECT_EQ(draw.stats().drawCalls, 3);
    EXPECT_EQ(draw.stats().triangles, 26);
}

TEST_F(RenderDrawContextTest, TransformMapsToTargetPixels) {
    // Scales by 10, flips y and shifts by (5, 100): the corner (1, 2) lands at 10 * 1 + 5 = 15 and
    // -10 * 2 + 100 = 80.
    draw.SetTransform({10, 0, 0, -10, 5, 100});
    draw.AddQuad(nullptr, QuadFromRect({0, 0, 1, 2}), {}, Color{1, 0, 0, 0.5f});
    draw.Flush();
    const SDL_Vertex& topRight = sink.batches[0].vertices[2];
    EXPECT_FLOAT_EQ(topRight.position.x, 15);
    EXPECT_FLOAT_EQ(topRight.position.y, 80);
    EXPECT_EQ(topRight.color.r, 255);
    // 0.5 * 255 = 127.5 is rounded up, not cut off.
    EXPECT_EQ(topRight.color.a, 128);
}

TEST_F(RenderDrawContextTest, BadTriangleIndicesSkipTheDrawWithALogLine) {
    LogCapture log;
    const Vertex vertices[3] = {};
    // Index 3 is one past the last of the three vertices.
    const int indices[3] = {0, 1, 3};
    draw.AddTriangles(nullptr, vertices, indices);
    draw.Flush();
    EXPECT_TRUE(sink.batches.empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(RenderDrawContextTest, TiledStripIsCutWhereTheTextureRepeats) {
    // 2.5 repeats over 8 units make each 3.2 long, which puts the cuts at x = 3.2 and 6.4.
    draw.AddStripSection(&kBody, strip, {0, 1}, {0, 2.5f}, Color::White());
    draw.Flush();
    ASSERT_EQ(sink.batches.size(), 1u);
    const std::vector<float> xs = CutsAlongX(sink.batches[0]);
    const std::vector<float> expected{0, 3.2f, 4, 6.4f, 8};  // u = 1 and 2, and the strip's own joint
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f);
    for (const SDL_Vertex& v : sink.batches[0].vertices) {
        // No piece crosses a repeat, so its u fits in 0..1 and the texture need not wrap.
        EXPECT_GE(v.tex_coord.x, 0.0f);
        EXPECT_LE(v.tex_coord.x, 1.0f);
    }
}

TEST_F(RenderDrawContextTest, RopeShaderDrawsBodyRepeatsThenTheHead) {
    shaders.Register("TestRope", DrawTestRope);
    Material rope("TestRope");
    // The empty deleter stops the shared_ptr from deleting a static object.
    rope.SetTexture("_BodyTex", std::shared_ptr<const Texture>(&kBody, [](const Texture*) {}));
    rope.SetTexture("_HeadTex", std::shared_ptr<const Texture>(&kHead, [](const Texture*) {}));
    rope.SetFloat("_HeadRange", 0.25f);
    rope.SetVector("_BodyTex_ST", {3, 1, 0, 0});

    draw.Draw({.material = rope, .line = &strip});
    draw.Flush();
    ASSERT_EQ(sink.batches.size(), 2u);
    EXPECT_EQ(sink.batches[0].texture, &kBody);
    EXPECT_EQ(sink.batches[1].texture, &kHead);
    // The body covers 0..6 with u 0..2.25: cut at x = 8/3 and 16/3 and at the joint x = 4.
    const std::vector<float> body = CutsAlongX(sink.batches[0]);
    ASSERT_EQ(body.size(), 5u);
    EXPECT_NEAR(body.front(), 0, 1e-4f);
    EXPECT_NEAR(body[1], 8.0f / 3, 1e-4f);
    EXPECT_NEAR(body.back(), 6, 1e-4f);
    const std::vector<float> head = CutsAlongX(sink.batches[1]);
    ASSERT_EQ(head.size(), 2u);
    EXPECT_NEAR(head[0], 6, 1e-4f);
    EXPECT_NEAR(head[1], 8, 1e-4f);
    EXPECT_FLOAT_EQ(sink.batches[1].vertices[0].tex_coord.x, 0);
    EXPECT_FLOAT_EQ(sink.batches[1].vertices[2].tex_coord.x, 1);
}

TEST_F(RenderDrawContextTest, UnknownShaderFallsBackToSpriteAndLogsOnce) {
    LogCapture log;
    const Material material("NoSuchShader");
    const TexturedQuad quad{QuadFromRect({0, 0, 1, 1}), {}};
    // The fallback draws share texture and blend, so they merge into one batch of 3 * 6 = 18
    // indices.
    for (int i = 0; i < 3; ++i) draw.Draw({.material = material, .texture = &kBody, .quads = {&quad, 1}});
    draw.Flush();
    ASSERT_EQ(sink.batches.size(), 1u);
    EXPECT_EQ(sink.batches[0].indices.size(), 18u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("NoSuchShader"), std::string::npos);
}

TEST_F(RenderDrawContextTest, ReplacingAShaderKeepsTheName) {
    int calls = 0;
    shaders.Register("Custom", [&calls](const ShaderInput&, DrawContext&) { ++calls; });
    shaders.Register("Custom", [&calls](const ShaderInput&, DrawContext&) { calls += 10; });
    EXPECT_TRUE(shaders.Has("Custom"));
    // Sprite and Line were not registered here, so the registry has to supply them itself.
    EXPECT_TRUE(shaders.Has("Sprite"));
    EXPECT_TRUE(shaders.Has("Line"));
    draw.Draw({.material = Material("Custom")});
    // 1 or 11 would mean that the first function still ran.
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace eng
