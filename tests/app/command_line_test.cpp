/*
 * Runs argument lists through ParseCommandLine and looks at which of three results comes back: the
 * parsed options, an error with a message, or a request for help. One table pairs accepted lists
 * with a function that inspects the options, and another pairs rejected lists with a text the
 * message has to contain. Help and the usage line have tests of their own.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vs {
namespace {

// Taking a vector lets tests write the arguments as a braced list, and keeps that list alive for
// the whole parse.
ParsedCommandLine Parse(std::vector<std::string_view> args) {
    return ParseCommandLine(args);
}

struct GoodCase {
    const char* name;
    std::vector<std::string_view> args;
    // Each case checks only the fields it is about, since the options differ in type and no single
    // expected value would fit them all.
    std::function<void(const CommandLine&)> check;
};

class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodCommandLine, Parses) {
    const ParsedCommandLine parsed = Parse(GetParam().args);
    // The get below would throw on another alternative, so the test stops here and prints the
    // parser's message, or "help" when help was returned.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed))
        << (std::holds_alternative<CommandLineError>(parsed) ? std::get<CommandLineError>(parsed).message : "help");
    GetParam().check(std::get<CommandLine>(parsed));
}

using Shot = eng::ScreenshotRequest;

// These cases also fix the defaults and the rule for repeats: a second --frames replaces the
// first, so 5 then 7 gives 7, while each --screenshot adds another entry to the list.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodCommandLine,
    ::testing::Values(
        GoodCase{"NoArgumentsIsAWindowedEndlessRun",
                 {},
                 [](const CommandLine& l) {
                     EXPECT_FALSE(l.engine.headless);
                     // Zero stands for a run without a frame limit. It comes only from leaving the
                     // option out, as an explicit --frames 0 is rejected in the table of bad
                     // cases.
                     EXPECT_EQ(l.frames, 0);
                     EXPECT_FALSE(l.engine.seed.has_value());
                     EXPECT_EQ(l.engine.width, 1920);
                     EXPECT_TRUE(l.engine.screenshots.empty());
                 }},
        GoodCase{"HeadlessFramesSeed",
                 {"--headless", "--frames", "120", "--seed", "18446744073709551615"},
                 [](const CommandLine& l) {
                     EXPECT_TRUE(l.engine.headless);
                     EXPECT_EQ(l.frames, 120);
                     // This is the largest 64-bit unsigned value, so parsing through a signed or
                     // narrower type would fail here.
                     EXPECT_EQ(l.engine.seed, 18446744073709551615ull);
                 }},
        GoodCase{"Size",
                 {"--size", "1280x720"},
                 [](const CommandLine& l) {
                     EXPECT_EQ(l.engine.width, 1280);
                     EXPECT_EQ(l.engine.height, 720);
                 }},
        GoodCase{"RepeatedScreenshotsWithAndWithoutFrame",
                 {"--screenshot", "a.png@60", "--screenshot", "dir/b.png", "--screenshot", "mail@x.png@3"},
                 [](const CommandLine& l) {
                     EXPECT_EQ(l.engine.screenshots,
                               (std::vector<Shot>{{"a.png", 60}, {"dir/b.png", Shot::kLastFrame}, {"mail@x.png", 3}}));
                 }},
        GoodCase{"GameOptions",
                 {"--autoplay", "--server", "http://127.0.0.1:8080", "--report", "r.json", "--trace", "t.log"},
                 [](const CommandLine& l) {
                     EXPECT_TRUE(l.autoplay);
                     EXPECT_EQ(l.engine.platform.serverUrl, "http://127.0.0.1:8080");
                     EXPECT_EQ(l.reportFile, "r.json");
                     EXPECT_EQ(l.traceFile, "t.log");
                 }},
        GoodCase{"DataFolderAndLanguage",
                 {"--data-dir", "/tmp/d", "--lang", "zh"},
                 [](const CommandLine& l) {
                     EXPECT_EQ(l.engine.platform.dataFolder, "/tmp/d");
                     EXPECT_EQ(l.engine.platform.language, "zh");
                 }},
        GoodCase{"RoleAndRopeIds",
                 {"--role", "0", "--rope", "6"},
                 [](const CommandLine& l) {
                     // Id 0 is a real choice, so the fields are optional rather than using 0 to
                     // mean that nothing was chosen.
                     EXPECT_EQ(l.role, 0);
                     EXPECT_EQ(l.rope, 6);
                 }},
        GoodCase{"NoRoleOrRopeKeepsTheSaves",
                 {"--headless"},
                 [](const CommandLine& l) {
                     EXPECT_FALSE(l.role.has_value());
                     EXPECT_FALSE(l.rope.has_value());
                 }},
        GoodCase{"LaterValueWins",
                 {"--frames", "5", "--frames", "7"},
                 [](const CommandLine& l) { EXPECT_EQ(l.frames, 7); }}),
    [](const ::testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::vector<std::string_view> args;
    // Either the option or the offending value, depending on the case: "ten" must show up for
    // --frames ten, but --frames for a value of 0.
    std::string_view mentions;
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, IsRejectedNamingTheProblem) {
    const ParsedCommandLine parsed = Parse(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
    EXPECT_NE(std::get<CommandLineError>(parsed).message.find(GetParam().mentions), std::string::npos)
        << std::get<CommandLineError>(parsed).message;
}

// Several cases sit on an edge. 12x must fail as a whole rather than be read as 12, and a seed of
// -1 must not wrap round to the largest unsigned value, which is itself accepted. 99999999999 does
// not fit a 32-bit int, whose limit is 2147483647. In @5 the frame is valid but the file name is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(
        BadCase{"UnknownOption", {"--fly"}, "--fly"}, BadCase{"PositionalArgument", {"game.json"}, "game.json"},
        BadCase{"MissingValue", {"--headless", "--frames"}, "--frames"},
        BadCase{"FramesNotANumber", {"--frames", "ten"}, "ten"}, BadCase{"FramesZero", {"--frames", "0"}, "--frames"},
        BadCase{"FramesNegative", {"--frames", "-3"}, "--frames"},
        BadCase{"FramesTrailingJunk", {"--frames", "12x"}, "12x"}, BadCase{"SeedNegative", {"--seed", "-1"}, "--seed"},
        BadCase{"SizeWithoutHeight", {"--size", "1280"}, "--size"}, BadCase{"SizeZero", {"--size", "0x720"}, "--size"},
        BadCase{"SizeHuge", {"--size", "99999x720"}, "--size"},
        BadCase{"ScreenshotBadFrame", {"--screenshot", "a.png@soon"}, "--screenshot"},
        BadCase{"ScreenshotFrameZero", {"--screenshot", "a.png@0"}, "--screenshot"},
        BadCase{"ScreenshotNoFile", {"--screenshot", "@5"}, "--screenshot"},
        BadCase{"LanguageUnknown", {"--lang", "fr"}, "fr"},
        BadCase{"ServerNotHttp", {"--server", "ftp://x"}, "--server"},
        BadCase{"EmptyDataFolder", {"--data-dir", ""}, "--data-dir"},
        BadCase{"RoleNegative", {"--role", "-1"}, "--role"}, BadCase{"RoleNotANumber", {"--role", "ninja"}, "ninja"},
        BadCase{"RopeTooLargeForAnId", {"--rope", "99999999999"}, "--rope"},
        BadCase{"RopeMissingValue", {"--rope"}, "--rope"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(CommandLineHelp, IsRecognisedAnywhere) {
    // Help wins even after another valid option, so the caller never gets a half-read set of
    // options to run.
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(Parse({"--headless", "--help"})));
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(Parse({"-h"})));
}

TEST(CommandLineUsage, NamesEveryOptionOnOneLine) {
    const std::string_view usage = Usage();
    EXPECT_EQ(usage.find('\n'), std::string_view::npos);
    // The list is written out by hand, so a new option is covered only once it is added here too.
    for (std::string_view option : {"--headless", "--frames", "--seed", "--size", "--screenshot", "--autoplay",
                                    "--data-dir", "--lang", "--server", "--report", "--trace", "--role", "--rope"}) {
        EXPECT_NE(usage.find(option), std::string_view::npos) << option;
    }
}

}  // namespace
}  // namespace vs
