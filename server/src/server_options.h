/*
 * Holds the settings the command line can change, each with the value it keeps when its option is
 * absent, and the types that stand for the other two outcomes of parsing.
 */
#pragma once
// The command line of vineswing-server.
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace vserver {

struct ServerOptions {
    int port = 8080;
    std::string bind = "127.0.0.1";
    std::string database = "vineswing-server.db";
    // Empty when the option is absent; an option given as "" still sets an empty text here.
    std::optional<std::string> paramsFile;
    std::optional<std::string> bundlesFolder;
    double ratePerSecond = 5;
    double rateBurst = 30;
    int threads = 16;
    bool garbage = false;
};

inline constexpr std::string_view kUsage =
    "usage: vineswing-server [--port N] [--bind ADDRESS] [--db FILE|postgresql://...] [--params FILE.json] "
    "[--bundles DIR] [--rate PER_SECOND] [--burst N] [--threads N] [--garbage] [--help]";

struct HelpRequested {};
struct UsageError {
    std::string message;
};

// The arguments after the program's name.
std::variant<ServerOptions, HelpRequested, UsageError> ParseServerOptions(std::span<const std::string> arguments);

}  // namespace vserver
