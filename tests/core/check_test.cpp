/*
 * Checks what VS_CHECK returns, how often it evaluates its condition and what it reports on
 * failure. Site wraps one call so that several tests can reach the same source line. Builds with
 * NDEBUG expect false and one log line per site, the others expect the process to abort.
 */
#include "engine/core/check.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/log_capture.h"

namespace eng {
namespace {

// One call site, reached as often as a test likes; its line is what the log must name.
constexpr int kSiteLine = __LINE__ + 1;
// The inner parentheses keep the comma expression a single macro argument, and they appear in the
// logged condition text.
bool Site(int& evaluations, bool holds) { return VS_CHECK((++evaluations, holds)); }

std::string Where(int line) { return "check_test.cpp:" + std::to_string(line); }

TEST(Check, AHoldingConditionReadsTrueOnceEvaluatedAndSaysNothing) {
    test::LogCapture log;
    int evaluations = 0;
    EXPECT_TRUE(Site(evaluations, true));
    EXPECT_EQ(evaluations, 1);
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

#ifdef NDEBUG
bool OtherSite(bool holds) { return VS_CHECK(holds); }

TEST(Check, ABrokenOneReadsFalseAndIsLoggedOncePerSiteWithItsFileAndLine) {
    test::LogCapture log;
    int evaluations = 0;
    EXPECT_FALSE(Site(evaluations, false));
    EXPECT_FALSE(Site(evaluations, false));
    EXPECT_EQ(evaluations, 2);
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_NE(log.lines()[0].find("(++evaluations, holds)"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(Where(kSiteLine)), std::string::npos) << log.lines()[0];
    EXPECT_FALSE(OtherSite(false));
    EXPECT_EQ(log.lines().size(), 2u) << "another site has its own flag\n" << log.Text();
}
#else
TEST(CheckDeathTest, ABrokenOneAbortsAfterNamingItsConditionFileAndLine) {
    // The threadsafe style runs the test binary afresh for the death statement instead of
    // continuing from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int evaluations = 0;
    EXPECT_DEATH(Site(evaluations, false), "check failed: \\(\\+\\+evaluations, holds\\) at .*" + Where(kSiteLine));
}
#endif

}  // namespace
}  // namespace eng
