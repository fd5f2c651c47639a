#pragma once
// Puts the game into a started engine: layers, components, shaders, scenes and the developer
// tools asked for on the command line; then loads the start-up scene.
#include <filesystem>
#include <optional>

namespace eng {
class Engine;
}

namespace vs {

struct GameOptions {
    bool autoplay = false;
    std::filesystem::path traceFile;
    // Skip the logo: start in the game scene (benchmarks, tests).
    bool skipIntro = false;
    // With skipIntro: load at once what the logo would have preloaded, so that frames then play as
    // after the logo (benchmarks).
    bool preloadAssets = false;
    // Skip the main menu and the tutorial: the game scene opens on a run waiting for its first tap.
    bool quickStart = false;
    // Catalogue ids played instead of the save's current role and rope (--role, --rope).
    std::optional<int> role;
    std::optional<int> rope;
};

void InstallGame(eng::Engine& engine, const GameOptions& options);

}  // namespace vs
