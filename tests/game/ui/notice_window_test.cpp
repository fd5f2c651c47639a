// The sample window in the real game, headless: opened by name over the running scene, drawn,
// and closed by its own button without the tap reaching the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/test_output.h"

namespace vs::testing {
namespace {

// The window opens in the game's second frame.
constexpr long kPoppingFrame = 9;
constexpr long kShotFrame = 40;  // well after the pop-in

SDL_Color PixelAt(SDL_Surface& surface, int x, int y) {
    SDL_Color c{};
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * surface.format->BytesPerPixel, surface.format->BytesPerPixel);
    SDL_GetRGB(value, surface.format, &c.r, &c.g, &c.b);
    return c;
}

TEST(NoticeWindowTest, OpensByNameOverTheGameAndClosesByItsButton) {
    const std::filesystem::path shot = TestOutputFile("notice_window.png");
    std::filesystem::remove(shot);
    // To look at: the window halfway through its pop-in.
    const std::filesystem::path popping = TestOutputFile("notice_window_popping.png");
    GameHarness game({}, {{popping, kPoppingFrame}, {shot, kShotFrame}});
    ASSERT_TRUE(game.ok()) << game.error();
    UIManager* manager = UIManager::existing();
    ASSERT_NE(manager, nullptr) << "the game scene has the window manager";
    EXPECT_EQ(game.scene().Part<WindowPort>(), manager);
    const std::vector<eng::GameObject*> underneath = manager->stack();  // the HUD of the quick start
    ASSERT_NE(manager->ShowUI(WindowName::NoticeUI), nullptr);
    const eng::Camera* camera = manager->uiCamera.get();
    ASSERT_NE(camera, nullptr) << "the scene binds the main camera";
    const eng::Vec2 centre = manager->WorldToScrenePoint({camera->transform().position().xy(), 0});
    EXPECT_NEAR(centre.x, 960, 0.5f);
    EXPECT_NEAR(centre.y, 540, 0.5f);

    game.Step(kShotFrame);
    eng::SurfacePtr picture = eng::LoadImageFile(shot);
    ASSERT_NE(picture, nullptr) << shot;
    ASSERT_EQ(picture->w, 1920);
    SDL_LockSurface(picture.get());
    const SDL_Color panel = PixelAt(*picture, 960 - 400, 540);  // inside the panel, beside the text
    SDL_UnlockSurface(picture.get());
    EXPECT_GT(panel.r, 235) << "cream panel, got " << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
    EXPECT_GT(panel.g, 215);
    EXPECT_LT(panel.b, 220);
    std::cout << "screenshots: " << popping << ", " << shot << "\n";

    ASSERT_TRUE(GameManager::existing()->isWaiting()) << "the run waits for its first tap";
    game.TapScreen({960, 540 - 170});  // the OK button
    game.Step(3);
    EXPECT_EQ(manager->stack(), underneath) << "the OK button closed the window";
    EXPECT_TRUE(GameManager::existing()->isWaiting()) << "a tap on a window is not the run's first tap";
}

}  // namespace
}  // namespace vs::testing
