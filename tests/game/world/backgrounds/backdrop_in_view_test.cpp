// The desert run on screen, from the main menu's card: the character leaves its start rope in a
// swing that carries the camera up into the sky, and the backdrop's far mesas rise with it, so the
// bottom of the picture still shows the desert. The frames are fixed: the seed and the script are.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "engine/core/game_object.h"
#include "engine/render/image_file.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/progress/game_save.h"
#include "game/swing/camera_control.h"
#include "game/ui/menu/main_menu_ui.h"
#include "game/ui/menu/screen_rects.h"
#include "game/ui/menu/select_scene_button.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/scripted_shots.h"

namespace vs::testing {
namespace {

constexpr const char* kFolder = "desert_start";
constexpr long kTap = 40;                         // the menu has settled
constexpr Moment kOpening{"opening", 60};         // the run's first moments
constexpr Moment kSwingTop{"swing_top", 100};     // the start swing's highest point
constexpr Moment kMoments[] = {kOpening, kSwingTop};
constexpr SDL_Color kDesertSky{182, 255, 255, 255};

HarnessDisplay MainMenu() {
    HarnessDisplay display;
    display.mainMenu = true;
    return display;
}

// How many pixels of a row of the picture show the sky's own colour.
int SkyPixelsInRow(SDL_Surface& picture, int y, SDL_Color sky) {
    SDL_LockSurface(&picture);
    const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
    int count = 0;
    for (int x = 0; x < picture.w; ++x) {
        Uint32 value = 0;
        SDL_memcpy(&value, row + x * picture.format->BytesPerPixel, picture.format->BytesPerPixel);
        SDL_Color c{};
        SDL_GetRGB(value, picture.format, &c.r, &c.g, &c.b);
        count += c.r == sky.r && c.g == sky.g && c.b == sky.b;
    }
    SDL_UnlockSurface(&picture);
    return count;
}

TEST(BackdropInViewTest, TheDesertStartKeepsItsMesasAtTheBottomOfTheScreen) {
    GameHarness game({}, MomentRequests(kFolder, kMoments), MainMenu());
    ASSERT_TRUE(game.ok()) << game.error();
    GameSave* save = GameSave::existing();
    ASSERT_NE(save, nullptr);
    save->SetMapCoinUnlock(static_cast<int>(MapType::Desert), true);
    save->SetFinishGuide(true);  // no tutorial: the run starts at the card's tap
    UIManager::existing()->CloseAllAndShow(WindowName::MainMenuUI);
    FrameCursor cursor(game);
    cursor.StepTo(kTap);
    const MainMenuUI* menu = UIManager::existing()->top()->GetComponent<MainMenuUI>();
    ASSERT_NE(menu, nullptr);
    game.TapScreen(Centre(menu->desertButton->button->rectTransform().ScreenBounds()));
    cursor.StepTo(kSwingTop.frame);
    ASSERT_EQ(GameManager::existing()->mapType(), MapType::Desert);
    const float climbed = eng::Scene::ActivePart<CameraControl>()->transform().position().y - 7;
    ASSERT_GT(climbed, 6) << "the camera followed the start swing up";

    eng::SurfacePtr picture = eng::LoadImageFile(MomentShot(kFolder, kSwingTop));
    ASSERT_NE(picture, nullptr);
    const int sky = SkyPixelsInRow(*picture, picture->h - 1, kDesertSky);
    EXPECT_LT(sky, picture->w / 2) << "the bottom row is sky but for " << picture->w - sky << " pixels";
    std::cout << "screenshots: " << MomentShot(kFolder, kOpening).parent_path() << "\n";
}

}  // namespace
}  // namespace vs::testing
