/*
 * Checks how command line arguments become one of three results: options, a request for help, or a
 * usage error with its message.
 */
#include "server/src/server_options.h"

#include <gtest/gtest.h>

namespace vserver {
namespace {

std::variant<ServerOptions, HelpRequested, UsageError> Parse(std::vector<std::string> arguments) {
    return ParseServerOptions(arguments);
}

TEST(ServerOptionsTest, ReadsEveryOption) {
    const auto parsed =
        Parse({"--port", "9000", "--bind", "0.0.0.0", "--db", "postgresql://db/vs", "--params", "p.json", "--bundles",
               "b", "--rate", "2.5", "--burst", "10", "--threads", "4", "--garbage"});
    // std::get throws if the parse ended in help or an error, which fails the test.
    const auto& options = std::get<ServerOptions>(parsed);
    EXPECT_EQ(options.port, 9000);
    EXPECT_EQ(options.bind, "0.0.0.0");
    EXPECT_EQ(options.database, "postgresql://db/vs");
    EXPECT_EQ(options.paramsFile, "p.json");
    EXPECT_EQ(options.bundlesFolder, "b");
    EXPECT_DOUBLE_EQ(options.ratePerSecond, 2.5);
    EXPECT_DOUBLE_EQ(options.rateBurst, 10);
    EXPECT_EQ(options.threads, 4);
    EXPECT_TRUE(options.garbage);
}

TEST(ServerOptionsTest, DefaultsListenOnLoopbackOnly) {
    const auto parsed = Parse({});
    const auto& options = std::get<ServerOptions>(parsed);
    EXPECT_EQ(options.bind, "127.0.0.1");
    EXPECT_FALSE(options.paramsFile);
    // --help wins even after a valid option.
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(Parse({"--port", "1", "--help"})));
}

TEST(ServerOptionsTest, RefusesBadOptionsAndValues) {
    // 65536 is one above the highest port, 80x starts as a number but must be one to its end, and
    // nan can be read as a double yet is no usable rate. The empty --db counts as a value that was
    // given but is refused, so its message ends right after the colon and space.
    for (const auto& [arguments, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--bogus"}, "unknown option --bogus"},
             {{"--port"}, "--port needs a value"},
             {{"--port", "65536"}, "bad value for --port: 65536"},
             {{"--port", "80x"}, "bad value for --port: 80x"},
             {{"--threads", "0"}, "bad value for --threads: 0"},
             {{"--rate", "nan"}, "bad value for --rate: nan"},
             {{"--db", ""}, "bad value for --db: "}}) {
        const auto parsed = Parse(arguments);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << message;
        EXPECT_EQ(std::get<UsageError>(parsed).message, message);
    }
}

}  // namespace
}  // namespace vserver
