/*
 * Turns the argument list into a CommandLine, a help request or an error message. ParseCommandLine
 * walks the arguments left to right and looks each one up in the table from Options; an entry
 * either sets a flag or hands the next argument to its value handler. Handlers write straight into
 * the CommandLine being built, some before they test the value, and a false return makes
 * ParseCommandLine answer with an error instead of that half-written line.
 */
#include "app/command_line.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>

namespace vs {

namespace {

constexpr std::string_view kUsage =
    "usage: vineswing [--headless] [--frames N] [--seed S] [--size WxH] [--screenshot FILE[@FRAME]]... "
    "[--autoplay] [--data-dir DIR] [--lang zh|en] [--server URL] [--report FILE] [--trace FILE] "
    "[--role ID] [--rope ID]";

// Upper bound for each side of --size, tested before the long values are narrowed to int.
constexpr int kMaxSide = 16384;

// The number must fill the whole text: "12x" stops from_chars at the x and "" is an error, so both
// give nullopt, as does a value out of range for Number. Leading blanks and a plus sign are
// refused too.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Refuses 0, so "--frames 0" is a bad value although 0 is the field's default.
std::optional<long> ParsePositive(std::string_view text) {
    auto value = ParseNumber<long>(text);
    if (!value || *value < 1) return std::nullopt;
    return value;
}

bool ParseSize(std::string_view text, eng::EngineConfig& config) {
    // "1280x720" splits at index 4 into 1280 and 720. The first x splits, so "1x2x3" fails on the
    // height "2x3".
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto width = ParsePositive(text.substr(0, x));
    auto height = ParsePositive(text.substr(x + 1));
    if (!width || !height || *width > kMaxSide || *height > kMaxSide) return false;
    config.width = static_cast<int>(*width);
    config.height = static_cast<int>(*height);
    return true;
}

bool ParseScreenshot(std::string_view text, eng::EngineConfig& config) {
    eng::ScreenshotRequest request;
    const std::size_t at = text.rfind('@');
    if (at != std::string_view::npos) {
        auto frame = ParsePositive(text.substr(at + 1));
        if (!frame) return false;
        request.frame = *frame;
        text = text.substr(0, at);
    }
    if (text.empty()) return false;
    request.file = text;
    config.screenshots.push_back(std::move(request));
    return true;
}

// Each returns false when the value is bad.
using ValueHandler = std::function<bool(std::string_view value, CommandLine& line)>;
using FlagHandler = std::function<void(CommandLine& line)>;

struct Option {
    std::string_view name;
    ValueHandler takeValue;  // empty for flags
    FlagHandler set;
};

bool NotEmpty(std::string_view value) {
    return !value.empty();
}

// Checks the form only, with 0 allowed; CheckCatalogueChoice later looks the id up.
bool ParseCatalogueId(std::string_view text, std::optional<int>& id) {
    auto value = ParseNumber<int>(text);
    if (!value || *value < 0) return false;
    id = *value;
    return true;
}

// Built on the first call and kept, so the pointers FindOption returns stay valid. A repeated
// option replaces its earlier value, except --screenshot, which appends.
const std::array<Option, 13>& Options() {
    static const std::array<Option, 13> options = {{
        {"--headless", {}, [](CommandLine& l) { l.engine.headless = true; }},
        {"--autoplay", {}, [](CommandLine& l) { l.autoplay = true; }},
        {"--frames",
         [](std::string_view v, CommandLine& l) {
             auto frames = ParsePositive(v);
             if (frames) l.frames = *frames;
             return frames.has_value();
         },
         {}},
        {"--seed",
         [](std::string_view v, CommandLine& l) {
             auto seed = ParseNumber<std::uint64_t>(v);
             if (seed) l.engine.seed = *seed;
             return seed.has_value();
         },
         {}},
        {"--size", [](std::string_view v, CommandLine& l) { return ParseSize(v, l.engine); }, {}},
        {"--screenshot", [](std::string_view v, CommandLine& l) { return ParseScreenshot(v, l.engine); }, {}},
        {"--data-dir",
         [](std::string_view v, CommandLine& l) {
             l.engine.platform.dataFolder = v;
             return NotEmpty(v);
         },
         {}},
        {"--lang",
         [](std::string_view v, CommandLine& l) {
             l.engine.platform.language = v;
             return v == "zh" || v == "en";
         },
         {}},
        {"--server",
         [](std::string_view v, CommandLine& l) {
             l.engine.platform.serverUrl = v;
             return v.starts_with("http://") || v.starts_with("https://");
         },
         {}},
        {"--report",
         [](std::string_view v, CommandLine& l) {
             l.reportFile = v;
             return NotEmpty(v);
         },
         {}},
        {"--trace",
         [](std::string_view v, CommandLine& l) {
             l.traceFile = v;
             return NotEmpty(v);
         },
         {}},
        {"--role", [](std::string_view v, CommandLine& l) { return ParseCatalogueId(v, l.role); }, {}},
        {"--rope", [](std::string_view v, CommandLine& l) { return ParseCatalogueId(v, l.rope); }, {}},
    }};
    return options;
}

const Option* FindOption(std::string_view name) {
    for (const Option& option : Options()) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

}  // namespace

std::string_view Usage() {
    return kUsage;
}

std::string UsageErrorLine(std::string_view message) {
    return "vineswing: " + std::string(message) + "; " + std::string(kUsage);
}

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Reached in argument order, so an earlier mistake wins over a later --help.
        if (arg == "--help" || arg == "-h") return HelpRequested{};
        const Option* option = FindOption(arg);
        if (!option) return CommandLineError{"unknown option '" + std::string(arg) + "'"};
        if (!option->takeValue) {
            option->set(line);
            continue;
        }
        if (i + 1 == args.size()) return CommandLineError{"missing value for " + std::string(arg)};
        // Taken whatever it looks like: "--report --help" names a file "--help".
        const std::string_view value = args[++i];
        if (!option->takeValue(value, line)) {
            return CommandLineError{"bad value for " + std::string(arg) + ": '" + std::string(value) + "'"};
        }
    }
    return line;
}

}  // namespace vs
