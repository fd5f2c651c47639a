/*
 * Checks text from font file to drawn pixels: faces found and cached, blocks measured and
 * rasterised, and world text sized and faded. MeasureText ties the parts together, as its result
 * is compared with the rasterised texture and, divided by pixelsPerUnit, with the bounds of a
 * TextMesh. Caching is checked through returned pointers and rasterizeCount, alignment and fading
 * by reading pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/font.h"
#include "engine/render/text_mesh.h"
#include "engine/render/text_rasterizer.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

using render_test::HeadlessRenderTest;

TEST(RenderFontTest, DefaultFontCoversChinese) {
    std::string error;
    auto font = Font::FindDefault(error);
    ASSERT_NE(font, nullptr) << error;
    TTF_Font* face = font->Face(24);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(face, 0x4E2D));
    EXPECT_EQ(font->Face(24), face) << "faces are cached per size";
    // The flag is part of the cache key as well as the size.
    EXPECT_NE(font->Face(24, true), face);
}

TEST(RenderFontTest, MissingFontFileIsAnError) {
    std::string error;
    EXPECT_EQ(Font::FromFile("/nonexistent/font.ttf", 0, error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
}

class RenderTextTest : public HeadlessRenderTest {};

TEST_F(RenderTextTest, TextureIsKeptUntilTextOrStyleChanges) {
    TextRasterizer text;
    TextStyle style{.pixelSize = 20};
    const Texture* first = text.Rasterize(renderer, "Score 分数", style);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text.Rasterize(renderer, "Score 分数", style), first);
    EXPECT_EQ(text.rasterizeCount(), 1);
    // A new text and then a new colour each rasterise once, which with the first call makes three;
    // the repeated call above reused the texture.
    text.Rasterize(renderer, "Score 分数!", style);
    style.color = Color::Black();
    text.Rasterize(renderer, "Score 分数!", style);
    EXPECT_EQ(text.rasterizeCount(), 3);
    // Empty text gives no texture and also clears the size, so the last block's size does not
    // linger.
    EXPECT_EQ(text.Rasterize(renderer, "", style), nullptr);
    EXPECT_EQ(text.size(), Vec2{});
}

TEST_F(RenderTextTest, LinesStackAndOutlineGrowsTheBlock) {
    Font& font = *renderer.font();
    const TextStyle style{.pixelSize = 20};
    const Vec2 one = MeasureText(font, "Hello", style);
    const Vec2 two = MeasureText(font, "Hello\n你好世界", style);
    EXPECT_GT(two.y, one.y * 1.8f);
    EXPECT_GT(two.x, 0);
    const TextStyle outlined{.pixelSize = 20, .outlineWidth = 2};
    // The outline is added on both sides: 2 + 2 = 4 pixels.
    EXPECT_FLOAT_EQ(MeasureText(font, "Hello", outlined).x, one.x + 4);

    TextRasterizer text;
    const Texture* texture = text.Rasterize(renderer, "Hello\n你好世界", outlined);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), MeasureText(font, "Hello\n你好世界", outlined));
}

TEST_F(RenderTextTest, ShortLinesAlignInsideTheBlock) {
    struct Case {
        TextAlignment alignment;
        float minInk, maxInk;  // where the short line's leftmost ink may start, in block widths
    };
    const Case cases[] = {
        {TextAlignment::Left, 0, 0.1f}, {TextAlignment::Center, 0.35f, 0.5f}, {TextAlignment::Right, 0.75f, 1}};
    for (const Case& c : cases) {
        TextRasterizer text;
        const Texture* texture = text.Rasterize(renderer, "MMMMM\nI", {.pixelSize = 12, .alignment = c.alignment});
        ASSERT_NE(texture, nullptr);
        const Vec2 size = texture->size();
        // A wider block would run off the screen, and ink out there could not be read back.
        ASSERT_LE(size.x, kWidth);
        // The render phase by hand: the quads under test are drawn where canvases would be.
        renderer.BeginFrame();
        renderer.RenderCameras(scene, true);
        // Drawn at the origin at its own size, so screen x equals the column in the block.
        renderer.DrawQuad(texture, {0, 0, size.x, size.y}, QuadFromRect({0, 0, size.x, size.y}), Color::White());
        renderer.EndFrame(true);
        // The short line is the lower half of the block.
        int leftmost = kWidth;
        for (int y = 0; y < static_cast<int>(size.y) / 2; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Any colour other than the background counts as ink. If no ink is found, leftmost
                // stays at kWidth, beyond the limits for Left and Center.
                if (PixelAt(x, y) != render_test::ToRgb(kBackground)) leftmost = std::min(leftmost, x);
            }
        }
        EXPECT_GE(leftmost, c.minInk * size.x) << static_cast<int>(c.alignment);
        EXPECT_LE(leftmost, c.maxInk * size.x) << static_cast<int>(c.alignment);
    }
}

TEST_F(RenderTextTest, TextMeshSizeFollowsPixelsPerUnitAndAnchor) {
    auto& mesh = scene.CreateObject("tag").AddComponent<TextMesh>();
    mesh.text = "Ninja 忍者";
    mesh.fontSize = 20;
    mesh.pixelsPerUnit = 20;
    mesh.anchor = {0.5f, 0};
    mesh.transform().SetPosition({1, 1, 0});
    // Read before any frame has run, so the bounds do not depend on drawing. The anchor is the
    // middle of the bottom edge, which puts the position 1, 1 there.
    const Rect bounds = mesh.bounds();
    const Vec2 pixels = MeasureText(*renderer.font(), mesh.text, {.pixelSize = 20});
    EXPECT_NEAR(bounds.width, pixels.x / 20, 1e-4f);
    EXPECT_NEAR(bounds.height, pixels.y / 20, 1e-4f);
    EXPECT_NEAR(bounds.x + bounds.width / 2, 1, 1e-4f);
    EXPECT_NEAR(bounds.y, 1, 1e-4f);
}

TEST_F(RenderTextTest, TextMeshFadesWithoutRasterisingAgain) {
    auto& mesh = scene.CreateObject("tag").AddComponent<TextMesh>();
    mesh.text = "■■■";
    mesh.fontSize = 32;
    mesh.pixelsPerUnit = 8;
    mesh.color = {1, 0, 0, 1};
    Frame();
    const render_test::Rgb opaque = PixelAtWorld({0, 0});
    EXPECT_EQ(opaque, (render_test::Rgb{255, 0, 0}));
    // Only the alpha changes, and the count stays at 1: the fade is applied when drawing. Half red
    // over the background gives (255 + 10) / 2 = 132 and green 20 / 2 = 10, with 2 levels left for
    // rounding.
    mesh.color.a = 0.5f;
    Frame();
    EXPECT_EQ(mesh.rasterizeCount(), 1);
    const render_test::Rgb half = PixelAtWorld({0, 0});
    const render_test::Rgb back = render_test::ToRgb(kBackground);
    EXPECT_NEAR(half.r, (255 + back.r) / 2, 2);
    EXPECT_NEAR(half.g, back.g / 2, 2);
}

}  // namespace
}  // namespace eng
