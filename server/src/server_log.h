#pragma once
// The server's log: one line per message, to stderr unless a sink is set (tests read it).
// Lines name requests and failures, never a secret, a hash or a request body.
#include <functional>
#include <string_view>

namespace vserver {

void LogLine(std::string_view message);

using LogSink = std::function<void(std::string_view)>;
// Replaces the sink; an empty function restores stderr. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

}  // namespace vserver
