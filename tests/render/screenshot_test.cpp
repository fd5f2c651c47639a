#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>

#include "engine/render/image_file.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

using render_test::DataFolder;

// Renders a small world (sprites, a rope, world text) and a screen-space panel with text, saves it
// and checks the picture is not just the sky.
class RenderScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(renderer.Initialize({.headless = true, .width = 480, .height = 270}, error)) << error;
        scene.Provide(&renderer);
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 0, -10});
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.orthographicSize = 2.85f;
        camera.backgroundColor = kSky;
    }
    std::shared_ptr<Sprite> LoadSvgSprite(const char* name, Vec4 border = {}) {
        SurfacePtr surface = LoadImageFile(DataFolder() / name);
        if (!surface) return nullptr;
        return std::make_shared<Sprite>(Texture::FromSurface(renderer, *surface, name), kSvgPixelsPerUnit,
                                        Vec2{0.5f, 0.5f}, border);
    }

    static constexpr Color kSky = Color::FromBytes(167, 236, 255);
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
        sprite.transform().SetPosition({-3.5f + 1.6f * i, -2.0f + 0.3f * i, 0});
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
        rope.positions.push_back({-2 + 4 * t, 2.4f - 1.6f * std::sin(t * kPi), 0});
    }
    rope.startWidth = 0.06f;
    rope.endWidth = 0.16f;
    rope.color = Color::FromBytes(120, 70, 30);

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
    renderer.DrawQuad(text, {0, 0, size.x, size.y}, QuadFromRect({385 - size.x / 2, 230 - size.y / 2, size.x, size.y}),
                      Color::White());
    renderer.EndFrame(true);

    const std::filesystem::path png = std::filesystem::path(::testing::TempDir()) / "vineswing_render_smoke.png";
    ASSERT_TRUE(renderer.SaveScreenshot(png.string()));
    SurfacePtr saved(IMG_Load(png.c_str()));
    ASSERT_NE(saved, nullptr);
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const Uint32 sky = SDL_MapRGB(pixels->format, 167, 236, 255);
    int notSky = 0;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) notSky += (row[x] | 0xFF000000) != (sky | 0xFF000000);
    }
    EXPECT_GT(notSky, pixels->w * pixels->h / 20) << png;
    std::cout << "screenshot: " << png << "\n";
}

}  // namespace
}  // namespace eng
