/*
 * Walks the arguments once from left to right, writing each value over its default, and stops at
 * the first --help or error, which is returned in place of the options. A repeated option keeps
 * its last value.
 */
#include "server/src/server_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace vserver {
namespace {

template <typename Number>
std::optional<Number> ParseNumber(const std::string& text, Number min, Number max) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it cannot use, so "80x" leaves stop short of end and
    // is refused. The range test is negated as a whole because NaN fails both comparisons and must
    // be refused too.
    if (text.empty() || error != std::errc() || stop != end || !(number >= min && number <= max)) return std::nullopt;
    return number;
}

}  // namespace

std::variant<ServerOptions, HelpRequested, UsageError> ParseServerOptions(std::span<const std::string> arguments) {
    ServerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help") return HelpRequested{};
        if (name == "--garbage") {
            options.garbage = true;
            continue;
        }
        constexpr std::string_view kValueOptions[] = {"--port",    "--bind", "--db",    "--params",
                                                      "--bundles", "--rate", "--burst", "--threads"};
        if (std::find(std::begin(kValueOptions), std::end(kValueOptions), name) == std::end(kValueOptions)) {
            return UsageError{"unknown option " + name};
        }
        if (i + 1 == arguments.size()) return UsageError{name + " needs a value"};
        // The next argument is taken whatever it looks like: "--db --help" names a database
        // "--help".
        const std::string& value = arguments[++i];
        bool valid = true;
        if (name == "--port") {
            // The type of the bounds picks the number's type: with int bounds "80.5" is refused,
            // while the double bounds of --rate and --burst admit it.
            const auto port = ParseNumber(value, 0, 65535);
            valid = port.has_value();
            options.port = port.value_or(0);
        } else if (name == "--bind") {
            valid = !value.empty();
            options.bind = value;
        } else if (name == "--db") {
            valid = !value.empty();
            options.database = value;
        } else if (name == "--params") {
            options.paramsFile = value;
        } else if (name == "--bundles") {
            options.bundlesFolder = value;
        } else if (name == "--rate") {
            const auto rate = ParseNumber(value, 0.001, 1e6);
            valid = rate.has_value();
            options.ratePerSecond = rate.value_or(0);
        } else if (name == "--burst") {
            const auto burst = ParseNumber(value, 1.0, 1e6);
            valid = burst.has_value();
            options.rateBurst = burst.value_or(0);
        } else {
            // Reached by elimination for --threads. A name added to kValueOptions needs its own
            // branch above, or its value would set the thread count.
            const auto threads = ParseNumber(value, 1, 256);
            valid = threads.has_value();
            options.threads = threads.value_or(0);
        }
        if (!valid) return UsageError{"bad value for " + name + ": " + value};
    }
    return options;
}

}  // namespace vserver
