// The app's checks before a run, and what the command line hands on to the engine.
#include "app/run_app.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/resource_roots.h"
#include "engine/runtime/engine.h"
#include "tests/platform/temp_folder.h"

namespace vs {
namespace {

// An ASSERT cannot be used in a function that returns a value, so a failed parse is recorded by
// EXPECT and default options are returned, which avoids an exception from std::get.
CommandLine Parsed(std::vector<std::string_view> args) {
    const ParsedCommandLine parsed = ParseCommandLine(args);
    EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed));
    return std::holds_alternative<CommandLine>(parsed) ? std::get<CommandLine>(parsed) : CommandLine{};
}

TEST(RunAppChecks, AMissingResourcesFolderIsAnErrorNamingIt) {
    eng::test::TempFolder folder;
    const auto missing = folder.path() / "resources";
    std::string error;
    EXPECT_FALSE(CheckResourceRoot({missing, folder.path()}, error));
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
    // The same two folders in the opposite order pass, because the missing one is now second.
    EXPECT_TRUE(CheckResourceRoot({folder.path(), missing}, error)) << "only the first root is required";

    CommandLine options = Parsed({"--headless", "--frames", "5"});
    options.engine.resourceRoots = {missing};
    // The data folder is set inside the temporary folder, so that the run does not use the
    // player's own.
    options.engine.platform.dataFolder = folder.path() / "data";
    EXPECT_EQ(RunApp(options), kFailureExitCode);
}

TEST(RunAppChecks, ARoleOrRopeTheCatalogueLacksIsAUsageError) {
    eng::test::TempFolder folder;
    // Role ids end at 5 and rope ids at 6, so 6 and 70 are well-formed numbers that parse without
    // error. Only RunApp, which has the catalogues, can turn them down, and it answers with the
    // usage code rather than the failure code.
    for (std::vector<std::string_view> args : {std::vector<std::string_view>{"--headless", "--frames", "1", "--role", "6"},
                                               std::vector<std::string_view>{"--headless", "--frames", "1", "--rope", "70"}}) {
        CommandLine options = Parsed(args);
        options.engine.resourceRoots = {VINESWING_RESOURCES};
        options.engine.platform.dataFolder = folder.path();
        EXPECT_EQ(RunApp(options), kUsageExitCode) << args.back();
    }
}

TEST(RunAppChecks, TheServerAddressReachesThePlatform) {
    eng::test::TempFolder folder;
    CommandLine options = Parsed({"--headless", "--server", "https://games.example:8443/api"});
    options.engine.resourceRoots = {VINESWING_RESOURCES};
    options.engine.platform.dataFolder = folder.path();
    // Declared after the temporary folder, so the engine is destroyed before the folder it was
    // given for its data. Only Initialize is called, which is enough to see that the address
    // arrives with its port and path unchanged.
    eng::Engine engine;
    std::string error;
    ASSERT_TRUE(engine.Initialize(options.engine, error)) << error;
    EXPECT_EQ(engine.platform().serverUrl(), "https://games.example:8443/api");
}

}  // namespace
}  // namespace vs
