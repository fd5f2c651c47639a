#pragma once
// Helpers for the render tests: a headless renderer with a scene, solid textures, pixel reads and a
// log recorder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/texture.h"
#include "engine/runtime/frame_phases.h"

namespace eng::render_test {

inline std::filesystem::path DataFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

using test::LogCapture;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}
inline Rgb ToRgb(Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

inline std::shared_ptr<Texture> SolidTexture(Renderer& renderer, Color color, int width = 8, int height = 8) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    const Rgb c = ToRgb(color);
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
                             static_cast<Uint8>(color.a * 255 + 0.5f)));
    return Texture::FromSurface(renderer, *surface, "solid");
}

// A headless renderer of a small logical screen, provided to a scene, with one main camera.
class HeadlessRenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 32;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(renderer.Initialize({.headless = true, .width = kWidth, .height = kHeight}, error)) << error;
        scene.Provide(&renderer);
        GameObject& object = scene.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        camera = &object.AddComponent<Camera>();
        camera->orthographicSize = 1;  // the view is 4 x 2 world units
        camera->backgroundColor = kBackground;
    }

    void Frame(bool draw = true) { RunFrame(scene, time, 1.0f / 60, {.renderer = &renderer}, draw); }

    // The drawn colour at a logical screen pixel (origin bottom left).
    Rgb PixelAt(int x, int y) const {
        Uint32 pixel = 0;
        const SDL_Rect one{x, kHeight - 1 - y, 1, 1};
        SDL_RenderReadPixels(renderer.sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                static_cast<int>(pixel & 0xFF)};
    }
    Rgb PixelAtWorld(Vec2 world) const {
        const Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    static constexpr Color kBackground = Color::FromBytes(10, 20, 30);
    Renderer renderer;  // declared before the scene: objects go first
    Time time;
    Scene scene{time};
    Camera* camera = nullptr;
};

}  // namespace eng::render_test
