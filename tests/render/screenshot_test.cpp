/*
 * Renders one headless picture holding sprites, a line, world text and a screen-space panel, saves
 * it as a PNG and reads that file back. The test runs the render steps by hand, so the panel and
 * label are drawn after the cameras and before EndFrame. Each element is then checked by counting
 * matching pixels in a small box: AroundWorld or the label's own rectangle gives the box, Count
 * does the counting, and a share sets the lower limit.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/image_file.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

using render_test::DataFolder;

// Renders a small world (sprites, a rope, world text) and a screen-space panel with text, saves it
// and checks each of them in the saved picture, each where nothing else is drawn.
class RenderScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(renderer.Initialize({.headless = true, .width = 480, .height = 270}, error)) << error;
        scene.Provide(&renderer);
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        // Half the view's height in world units: 270 pixels over 5.7 units is about 47 pixels per
        // unit.
        camera->orthographicSize = 2.85f;
        camera->backgroundColor = kSky;
    }
    std::shared_ptr<Sprite> LoadSvgSprite(const char* name, Vec4 border = {}) {
        SurfacePtr surface = LoadImageFile(DataFolder() / name);
        if (!surface) return nullptr;
        return std::make_shared<Sprite>(Texture::FromSurface(renderer, *surface, name), kSvgPixelsPerUnit,
                                        Vec2{0.5f, 0.5f}, border);
    }

    static Vec2 TileAt(int i) { return {-3.5f + 1.6f * static_cast<float>(i), -2.0f + 0.3f * static_cast<float>(i)}; }
    // The screen rectangle (logical pixels, origin bottom left) of half-size `half` around a world point.
    Rect AroundWorld(Vec2 world, Vec2 half) const {
        const Vec3 centre = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
    }
    // The pixels of an ARGB picture inside a screen rectangle that pass a test.
    static int Count(const SDL_Surface& picture, const Rect& area, bool (*passes)(render_test::Rgb)) {
        int n = 0;
        // Both ends are truncated and the upper one is left out, so a box 8 pixels high gives 8
        // rows. The area must lie inside the picture, as nothing is clamped here.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
            // Picture rows run from the top but the area counts from the bottom, so y 0 of a
            // 270-pixel picture is row 269. The pitch is in bytes, hence the step through a byte
            // pointer before the cast.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                                              (picture.h - 1 - y) * picture.pitch);
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                n += passes({static_cast<int>(row[x] >> 16 & 0xFF), static_cast<int>(row[x] >> 8 & 0xFF),
                             static_cast<int>(row[x] & 0xFF)});
            }
        }
        return n;
    }

    static constexpr Color kSky = Color::FromBytes(167, 236, 255);
    static constexpr Color kRope = Color::FromBytes(120, 70, 30);
    Camera* camera = nullptr;
    // Members are destroyed in reverse order, so the scene and its objects go before the renderer
    // that they draw with. The scene takes time when built, so time must come before it.
    Renderer renderer;
    Time time;
    Scene scene{time};
};

TEST_F(RenderScreenshotTest, SpritesLineAndTextReachThePicture) {
    auto tile = LoadSvgSprite("two_tone.svg");
    ASSERT_NE(tile, nullptr);
    for (int i = 0; i < 5; ++i) {
        auto& sprite = scene.CreateObject("tile").AddComponent<SpriteRenderer>();
        sprite.SetSprite(tile);
        sprite.transform().SetPosition({TileAt(i), 0});
        sprite.transform().SetRotation(15.0f * i);
        sprite.color = Color::Lerp(Color::White(), Color{1, 1, 0.4f, 1}, i / 4.0f);
    }
    auto& panel = scene.CreateObject("panel").AddComponent<SpriteRenderer>();
    panel.SetSprite(LoadSvgSprite("two_tone.svg", {20, 10, 40, 30}));
    panel.SetDrawMode(SpriteDrawMode::Sliced);
    panel.SetSize({3, 0.8f});
    panel.transform().SetPosition({-2.5f, 1.6f, 0});

    auto& rope = scene.CreateObject("rope").AddComponent<LineRenderer>();
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.0f;
        // The sag is a half sine: both ends are at y 2.4, and the middle, at x 0, hangs at 2.4 -
        // 1.6 = 0.8, where the rope is checked below.
        rope.positions.push_back({-2 + 4 * t, 2.4f - 1.6f * std::sin(t * kPi), 0});
    }
    rope.startWidth = 0.06f;
    rope.endWidth = 0.16f;
    rope.color = kRope;

    auto& tag = scene.CreateObject("tag").AddComponent<TextMesh>();
    tag.text = "Ninja 忍者";
    tag.fontSize = 40;
    tag.pixelsPerUnit = 100;
    tag.outlineWidth = 3;
    tag.transform().SetPosition({0, 0.4f, 0});

    // The render phase by hand: the quads under test are drawn where canvases would be.
    renderer.BeginFrame();
    renderer.RenderCameras(scene, true);
    renderer.DrawQuad(nullptr, {}, QuadFromRect({300, 200, 170, 60}), Color{0.1f, 0.1f, 0.2f, 0.7f});
    TextRasterizer label;
    const Texture* text =
        label.Rasterize(renderer, "最高分 Best\n12345", {.pixelSize = 22, .alignment = TextAlignment::Center});
    ASSERT_NE(text, nullptr);
    const Vec2 size = text->size();
    // Centred on the panel quad: 300 + 170 / 2 = 385 and 200 + 60 / 2 = 230. The size is the
    // texture's own, so the text is drawn unscaled.
    const Rect labelArea{385 - size.x / 2, 230 - size.y / 2, size.x, size.y};
    renderer.DrawQuad(text, {0, 0, size.x, size.y}, QuadFromRect(labelArea), Color::White());
    renderer.EndFrame(true);

    const std::filesystem::path png = std::filesystem::path(::testing::TempDir()) / "vineswing_render_smoke.png";
    ASSERT_TRUE(renderer.SaveScreenshot(png.string()));
    SurfacePtr saved(IMG_Load(png.c_str()));
    ASSERT_NE(saved, nullptr);
    // Count reads each pixel as 32-bit ARGB, so the loaded picture is converted first.
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_NE(pixels, nullptr);
    const auto notSky = [](render_test::Rgb c) { return c != render_test::ToRgb(kSky); };
    // The margin accepts blended shades: red passes from 91 to 149, so the sky's 167 is out.
    const auto ropeColoured = [](render_test::Rgb c) {
        const render_test::Rgb rope = render_test::ToRgb(kRope);
        return std::abs(c.r - rope.r) < 30 && std::abs(c.g - rope.g) < 30 && std::abs(c.b - rope.b) < 30;
    };
    const auto white = [](render_test::Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; };
    // Each where nothing else is drawn.
    struct Spot {
        std::string what;
        Rect area;
        bool (*passes)(render_test::Rgb);
        float share;  // of the area's pixels, at least
    };
    std::vector<Spot> spots;
    for (int i = 0; i < 5; ++i) {
        // The box is 8 x 8 pixels, so at least 32 of its 64 must differ from the sky.
        spots.push_back({"tile " + std::to_string(i), AroundWorld(TileAt(i), {4, 4}), notSky, 0.5f});
    }
    spots.push_back({"sliced panel", AroundWorld({-2.5f, 1.6f}, {30, 6}), notSky, 0.5f});
    spots.push_back({"rope at its lowest", AroundWorld({0, 0.8f}, {4, 4}), ropeColoured, 0.25f});
    spots.push_back({"world text", AroundWorld({0, 0.4f}, {40, 8}), notSky, 0.25f});
    // Letters fill little of their block, so 5 percent is enough. The dark panel behind them fails
    // the test for white, so the pixels counted are text.
    spots.push_back({"screen text", labelArea, white, 0.05f});
    for (const Spot& spot : spots) {
        EXPECT_GE(Count(*pixels, spot.area, spot.passes), spot.share * spot.area.width * spot.area.height)
            << spot.what << " " << png;
    }
    std::cout << "screenshot: " << png << "\n";
}

}  // namespace
}  // namespace eng
