/*
 * Passes each message to the installed sink, or prints it to stderr when there is none.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace eng::Log {
namespace {
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
void Write(LogLevel level, std::string_view message) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // Indexed by the enum's value, so the order must match LogLevel.
    static constexpr const char* kTags[] = {"info", "warning", "error"};
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}
}  // namespace

void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }
Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace eng::Log
