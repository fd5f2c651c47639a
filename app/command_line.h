#pragma once
// The app's command line:
//   vineswing [--headless] [--frames N] [--seed S] [--size WxH] [--screenshot FILE[@FRAME]]...
//             [--autoplay] [--data-dir DIR] [--lang zh|en] [--server URL] [--report FILE] [--trace FILE]
//             [--role ID] [--rope ID]
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/runtime/engine_config.h"

namespace vs {

struct CommandLine {
    eng::EngineConfig engine;
    long frames = 0;  // 0: until the window closes or the game quits
    bool autoplay = false;
    std::filesystem::path reportFile;
    std::filesystem::path traceFile;
    // Catalogue ids to play with instead of the save's current role and rope; whether the
    // catalogues hold them is checked once the resources are found.
    std::optional<int> role;
    std::optional<int> rope;
};

// --help or -h.
struct HelpRequested {};

// What went wrong, for one line on stderr.
struct CommandLineError {
    std::string message;
};

using ParsedCommandLine = std::variant<CommandLine, HelpRequested, CommandLineError>;

// args excludes the program name.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

std::string_view Usage();

// The one line a bad command line prints on stderr: "vineswing: <message>; usage: ...".
std::string UsageErrorLine(std::string_view message);

// Exit status for a bad command line.
inline constexpr int kUsageExitCode = 2;

}  // namespace vs
