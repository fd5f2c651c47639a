/*
 * Flattens each message to one line and passes it to the installed sink or, without one, writes it
 * to stderr behind a UTC time stamp. One mutex covers both the sink's use and its replacement, so
 * messages from several threads come out one at a time.
 */
#include "server/src/server_log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace vserver {
namespace {

// Built on first use, so a static initialiser in another source file can already log.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// One line per message whatever it holds: a request path may carry a decoded newline, and a
// database's message spans several lines.
std::string OneLine(std::string_view message) {
    std::string line(message);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, ' ');
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace

void LogLine(std::string_view text) {
    const std::string message = OneLine(text);
    const std::lock_guard lock(LogMutex());
    if (Sink()) {
        // The mutex is held here and is not recursive, so a sink must not call LogLine or
        // SetLogSink.
        Sink()(message);
        return;
    }
    std::fprintf(stderr, "%s %.*s\n", Timestamp().c_str(), static_cast<int>(message.size()), message.data());
}

LogSink SetLogSink(LogSink sink) {
    const std::lock_guard lock(LogMutex());
    LogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

}  // namespace vserver
