// Draws every rope of the catalogue headless with its own material, as the rope sets it up, and
// saves the pictures to the test output folder for a look: the ropes hanging as in the
// preparation pose, and a close view of their heads at the anchor.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"
#include "engine/runtime/frame_phases.h"
#include "game/flow/catalogues.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"
#include "game/swing/rope.h"
#include "game/swing/rope_shader.h"
#include "tests/game/world/scenery_engine.h"
#include "tests/support/test_output.h"

namespace vs {
namespace {

constexpr float kLength = 3;
constexpr float kAnchorY = 5.6f;
constexpr float kSpacing = 1.3f;

class RopeLooksTest : public testing::SceneryEngine {
protected:
    void SetUp() override {
        SceneryEngine::SetUp();
        RegisterRopeShader(engine.renderer().shaders());
        auto json = engine.resources().Load<eng::JsonAsset>("Config/RopeConfig");
        ASSERT_NE(json, nullptr);
        ropes = ParseRopeConfig(json->value);
        ASSERT_EQ(ropes.data.size(), 7u);
        eng::GameObject& object = engine.scene().CreateObject("Main Camera");
        camera = &object.AddComponent<eng::Camera>();
        camera->backgroundColor = CameraControl::forestColor;
    }

    // One rope per catalogue entry, anchored side by side, hanging down and a little to the left.
    void HangEveryRope() {
        std::vector<Rope*> made;
        for (std::size_t i = 0; i < ropes.data.size(); ++i) {
            eng::GameObject* object = Spawn("Other/PlayerRope", {0, 0, 0});
            ASSERT_NE(object, nullptr);
            made.push_back(object->GetComponent<Rope>());
            ASSERT_NE(made.back(), nullptr);
        }
        // The ropes wake the controller, which hangs its figure on the last of them: take both
        // away again so only the ropes are seen.
        for (int frame = 0; frame < 2; ++frame) engine.Step();
        if (GameManager* gm = GameManager::existing()) engine.scene().Destroy(gm->player().get());
        for (std::size_t i = 0; i < made.size(); ++i) {
            Rope* rope = made[i];
            rope->Break();
            eng::LineRenderer* line = rope->gameObject().GetComponent<eng::LineRenderer>();
            ASSERT_NE(line, nullptr);
            rope->SetRope(ropes.data[i]);
            rope->CorrentMaterial(kLength);
            line->SetEnabled(true);
            line->SetPositionCount(13);
            for (std::size_t k = 0; k < 13; ++k) line->SetPosition(k, {PointOn(i, static_cast<float>(k) / 12.0f), 0});
        }
    }

    // Rope i from its anchor (t = 0) to the hand (t = 1), 3 long as in the preparation pose, with a
    // slight sag as a swinging chain shows.
    static eng::Vec2 PointOn(std::size_t i, float t) {
        const eng::Vec2 anchor{1.3f + kSpacing * static_cast<float>(i), kAnchorY};
        return anchor + eng::Vec2{-1.15f, -2.77f} * t + eng::Vec2{0.12f, 0} * (4 * t * (1 - t));
    }

    // Draws one frame, saves it and returns the pixels (ARGB).
    std::vector<std::uint32_t> Shoot(const std::string& name) {
        engine.Step();
        eng::Renderer& renderer = engine.renderer();
        eng::RenderFrame(engine.scene(), renderer, true);
        EXPECT_TRUE(renderer.SaveScreenshot(testing::TestOutputFile(name).string()));
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    }

    static std::uint32_t SkyPixel() {
        const auto byte = [](float c) { return static_cast<std::uint32_t>(c * 255 + 0.5f); };
        const eng::Color sky = CameraControl::forestColor;
        return 0xFF000000u | byte(sky.r) << 16 | byte(sky.g) << 8 | byte(sky.b);
    }
    bool IsInk(const std::vector<std::uint32_t>& pixels, int x, int y) const {
        return (pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] | 0xFF000000u) != SkyPixel();
    }

    // Pixels that are not the sky within a square of half-size `radius` pixels around a world point.
    int InkAround(const std::vector<std::uint32_t>& pixels, eng::Vec2 world, int radius) const {
        const eng::Vec3 screen = camera->WorldToScreenPoint({world, 0});
        int ink = 0;
        const int cx = static_cast<int>(screen.x), cy = kHeight - 1 - static_cast<int>(screen.y);
        for (int y = std::max(cy - radius, 0); y <= std::min(cy + radius, kHeight - 1); ++y) {
            for (int x = std::max(cx - radius, 0); x <= std::min(cx + radius, kWidth - 1); ++x) {
                ink += IsInk(pixels, x, y);
            }
        }
        return ink;
    }

    // How wide the ink lies across rope i, in world units: the widest of its slices 0.02 thick,
    // taken between the distances `from` and `to` from the anchor along the line's first direction,
    // up to 0.4 to either side (the neighbours lie farther away).
    float InkWidth(const std::vector<std::uint32_t>& pixels, std::size_t i, float from, float to) const {
        constexpr float kSlice = 0.02f;
        constexpr float kReach = 0.4f;
        const eng::Vec2 anchor = PointOn(i, 0);
        const eng::Vec2 along = (PointOn(i, 0.01f) - anchor).Normalized();
        const eng::Vec2 across{-along.y, along.x};
        const int slices = static_cast<int>(std::ceil((to - from) / kSlice));
        std::vector<float> low(static_cast<std::size_t>(slices), 1), high(static_cast<std::size_t>(slices), -1);
        // The pixels within a unit of the anchor hold every slice asked for here.
        const eng::Vec3 corner = camera->WorldToScreenPoint({anchor - eng::Vec2{1, 1}, 0});
        const eng::Vec3 opposite = camera->WorldToScreenPoint({anchor + eng::Vec2{1, 1}, 0});
        for (int y = std::max(kHeight - 1 - static_cast<int>(opposite.y), 0);
             y <= std::min(kHeight - 1 - static_cast<int>(corner.y), kHeight - 1); ++y) {
            for (int x = std::max(static_cast<int>(corner.x), 0);
                 x <= std::min(static_cast<int>(opposite.x), kWidth - 1); ++x) {
                if (!IsInk(pixels, x, y)) continue;
                const eng::Vec3 world =
                    camera->ScreenToWorldPoint({static_cast<float>(x), static_cast<float>(kHeight - 1 - y), 0});
                const eng::Vec2 offset = eng::Vec2{world.x, world.y} - anchor;
                const float distance = eng::Vec2::Dot(offset, along) - from;
                const float side = eng::Vec2::Dot(offset, across);
                if (distance < 0 || distance >= to - from || std::fabs(side) > kReach) continue;
                const auto slice = static_cast<std::size_t>(distance / kSlice);
                low[slice] = std::min(low[slice], side);
                high[slice] = std::max(high[slice], side);
            }
        }
        float widest = 0;
        for (std::size_t k = 0; k < low.size(); ++k) widest = std::max(widest, high[k] - low[k]);
        return widest;
    }

    RopeConfig ropes;
    eng::Camera* camera = nullptr;
};

TEST_F(RopeLooksTest, EveryRopeHangsWithItsBodyAndItsHead) {
    HangEveryRope();
    camera->orthographicSize = 2.85f;
    camera->transform().SetPosition({5.2f, 4.2f, -10});
    const std::vector<std::uint32_t> pixels = Shoot("ropes_hanging.png");
    for (std::size_t i = 0; i < ropes.data.size(); ++i) {
        EXPECT_GT(InkAround(pixels, PointOn(i, 0.02f), 4), 10) << "head of rope " << i;
        EXPECT_GT(InkAround(pixels, PointOn(i, 0.5f), 4), 10) << "body of rope " << i;
        EXPECT_GT(InkAround(pixels, PointOn(i, 0.98f), 4), 10) << "hand end of rope " << i;
    }
}

TEST_F(RopeLooksTest, TheHeadsCloseUp) {
    HangEveryRope();
    camera->orthographicSize = 1.3f;
    // Ropes 0 to 3, then 3 to 6.
    for (int half = 0; half < 2; ++half) {
        const float middle = 0.5f * (PointOn(3u * half, 0).x + PointOn(3u * half + 3, 0).x);
        camera->transform().SetPosition({middle - 0.2f, kAnchorY - 0.9f, -10});
        const std::vector<std::uint32_t> pixels = Shoot("ropes_heads_" + std::to_string(half) + ".png");
        for (std::size_t i = 3u * half; i <= 3u * half + 3; ++i) {
            const float head = ropes.data[i].headRange;
            EXPECT_GT(InkWidth(pixels, i, 0, head), InkWidth(pixels, i, head + 0.02f, 0.7f))
                << "the head of rope " << i << " keeps its picture's shape, wider than the rope behind it";
            EXPECT_GT(InkWidth(pixels, i, 0, 0.04f), 0) << "the tip of rope " << i << " is on its anchor";
            EXPECT_EQ(InkWidth(pixels, i, -0.3f, -0.01f), 0) << "nothing of rope " << i << " beyond its anchor";
        }
    }
}

}  // namespace
}  // namespace vs
