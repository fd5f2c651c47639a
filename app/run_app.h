#pragma once
// Runs the app for a parsed command line: starts the engine, the game, the frame loop, and writes
// the report at the end. Returns the process exit status (kUsageExitCode when --role or --rope
// names an id its catalogue does not hold).
#include "app/command_line.h"

namespace vs {

// Exit status when the run cannot start (no resources folder, an output file that cannot be
// written, no window) or the report cannot be written.
inline constexpr int kFailureExitCode = 1;

int RunApp(const CommandLine& options);

}  // namespace vs
