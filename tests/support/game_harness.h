#pragma once
// The real game, booted headless in its game scene with a fixed seed and a fresh data folder, for
// scenario tests: step frames, tap like a finger, read the game's state.
#include <filesystem>
#include <string>

#include "engine/runtime/engine.h"
#include "game/game_install.h"
#include "tests/platform/temp_folder.h"

namespace vs::testing {

// The screen and language the game boots with.
struct HarnessDisplay {
    int width = 1920;
    int height = 1080;
    std::string language;  // "zh" or "en"; empty: from the locale
    // Boot into the main menu with a new player's save; otherwise a quick-started run.
    bool mainMenu = false;
    // What the data folder's save file holds as the game boots; empty: there is none.
    std::string saveFile{};
};

class GameHarness {
public:
    explicit GameHarness(GameOptions options = {}, std::vector<eng::ScreenshotRequest> screenshots = {},
                         HarnessDisplay display = {});
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    eng::Engine& engine() { return engine_; }
    eng::Scene& scene() { return engine_.scene(); }
    const std::filesystem::path& dataFolder() const { return dataFolder_.path(); }

    void Step(int frames = 1);
    // A tap at a screen point: it begins in the next frame.
    void TapScreen(eng::Vec2 screen);
    void TapWorld(eng::Vec2 world);

private:
    // Declared before the engine so it goes after it: the save may still be writing as the engine
    // shuts down.
    eng::test::TempFolder dataFolder_;
    eng::Engine engine_;
    std::string error_;
    bool ok_ = false;
};

}  // namespace vs::testing
