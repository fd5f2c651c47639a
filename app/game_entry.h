#pragma once
// The seam between the app and what it runs: builds the first scene and hands the game its
// command-line options (--autoplay, --trace, --role, --rope; --server reaches the service layer through the
// platform settings).
#include "app/command_line.h"
#include "engine/runtime/engine.h"

namespace vs {

void StartGame(eng::Engine& engine, const CommandLine& options);

}  // namespace vs
