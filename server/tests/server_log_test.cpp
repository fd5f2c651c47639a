#include "server/src/server_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vserver {
namespace {

TEST(ServerLogTest, EveryMessageStaysOneLine) {
    std::vector<std::string> lines;
    const LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // A decoded request path can forge a second log line; a database's message spans several.
    LogLine("GET /app/v1/x\n2027-01-01T00:00:00Z POST /app/v1/rank/upload 200");
    LogLine("FATAL: terminating\r\n\tserver closed the connection\n");
    SetLogSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"GET /app/v1/x 2027-01-01T00:00:00Z POST /app/v1/rank/upload 200",
                                               "FATAL: terminating   server closed the connection"}));
}

}  // namespace
}  // namespace vserver
