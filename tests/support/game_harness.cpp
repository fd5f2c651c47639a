/*
 * Boots the game headless for a test and drives it by frames and taps. The constructor fills the
 * engine config, may write a save, initializes the engine, installs the game and steps the first
 * frames. If writing or initializing fails, it stops there with ok_ false and the reason in
 * error_, so tests check ok() first.
 */
#include "tests/support/game_harness.h"

#include "app/resource_roots.h"
#include "engine/platform/atomic_file.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/progress/game_save.h"
#include "game/swing/camera_control.h"

namespace vs::testing {

GameHarness::GameHarness(GameOptions options, std::vector<eng::ScreenshotRequest> screenshots, HarnessDisplay display) {
    eng::EngineConfig config;
    config.headless = true;
    config.width = display.width;
    config.height = display.height;
    config.platform.language = display.language;
    config.seed = 1;
    config.resourceRoots = DefaultResourceRoots();
    config.platform.dataFolder = dataFolder_.path();
    config.screenshots = std::move(screenshots);
    const std::filesystem::path save = dataFolder_.path() / GameSave::FileName;
    // The save goes into the data folder before the engine starts, so that the boot finds it.
    if (!display.saveFile.empty() && !eng::WriteFileAtomically(save, display.saveFile)) {
        error_ = "cannot write the save to boot with";
        return;
    }
    ok_ = engine_.Initialize(config, error_);
    if (!ok_) return;
    // The caller's own skipIntro and quickStart are overwritten: the display decides the boot.
    options.skipIntro = true;
    options.quickStart = !display.mainMenu;
    InstallGame(engine_, options);
    // The load takes effect at the end of the first frame; the scene starts in the second, at whose
    // end a quick start opens the run, whose HUD starts in the third.
    Step(options.quickStart ? 3 : 2);
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Step();
}

void GameHarness::TapScreen(eng::Vec2 screen) {
    engine_.input().QueueTap(screen);
}

void GameHarness::TapWorld(eng::Vec2 world) {
    const GameManager* gm = GameManager::existing();
    const CameraControl* camera = gm ? eng::Scene::ActivePart<CameraControl>() : nullptr;
    // Without a camera the point can't be mapped, so the tap is dropped silently.
    if (!camera || !camera->mainCamera()) return;
    TapScreen(camera->mainCamera()->WorldToScreenPoint({world, 0}).xy());
}

}  // namespace vs::testing
