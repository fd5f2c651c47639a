#pragma once
// The engine's log: one line per message, to stderr and to any attached sink (tests capture it).
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// Replaces the sink; an empty function restores stderr. Returns the previous sink.
using Sink = std::function<void(LogLevel, std::string_view)>;
Sink SetSink(Sink sink);
}  // namespace Log

}  // namespace eng
