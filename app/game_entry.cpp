/*
 * Copies the game's own options into a GameOptions and passes it with the engine to InstallGame.
 */
#include "app/game_entry.h"

#include "game/game_install.h"

namespace vs {

void StartGame(eng::Engine& engine, const CommandLine& options) {
    GameOptions game;
    game.autoplay = options.autoplay;
    game.traceFile = options.traceFile;
    game.role = options.role;
    game.rope = options.rope;
    InstallGame(engine, game);
}

}  // namespace vs
