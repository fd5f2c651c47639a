/*
 * Checks how a canvas gets its width-or-height match: MatchRateFor turns the screen's aspect into
 * a default, and WindowMatch lets a window's own table override it. All comparisons are of exact
 * floats.
 */
#include "game/ui/match_rate.h"

#include <gtest/gtest.h>

#include "game/ui/ui_match_element.h"

namespace vs {
namespace {

TEST(MatchRateTest, MatchRateByScreenShape) {
    struct Case {
        int width, height;
        float matchRate;
    };
    const Case cases[] = {
        {1920, 1080, 1},    // 16:9
        {2436, 1125, 1},    // exactly 2.1653333
        {2340, 1080, 1},    // near it, but wider than 16:9 anyway
        {1024, 768, 0.2f},  // 4:3
        {1600, 1200, 0.2f},
        {1280, 768, 0},     // 5:3
        {2160, 1440, 0},    // 3:2
        {1280, 800, 0},     // 16:10
        {2560, 1600, 0},
        {2160, 1080, 1},    // 2:1
        {1360, 800, 0},     // another shape narrower than 16:9
        {2376, 1080, 1},    // another shape wider than 16:9
    };
    for (const Case& c : cases) {
        // Sizes of one shape give the same float: 1024 / 768 and 1600 / 1200 both become
        // 1.3333334, so both expect 0.2.
        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_EQ(MatchRateFor(aspect), c.matchRate) << c.width << " x " << c.height;
    }
}

TEST(MatchRateTest, TheWindowsTableAnswersOnlyForItsExactShapes) {
    UIMatchElement table;
    table.matchItems = {{1.7777778f, 0.4f}, {1.5f, 0.6f}};
    EXPECT_EQ(WindowMatch(&table, 1.7777778f, 1), 0.4f);
    EXPECT_EQ(WindowMatch(&table, 1.5f, 0), 0.6f);
    // 1.7777779f is the very next float after 1.7777778f, so even the smallest tolerance in the
    // lookup would fail here.
    EXPECT_EQ(WindowMatch(&table, 1.7777779f, 1), 1) << "a shape it does not list falls back to the default";
    EXPECT_EQ(WindowMatch(nullptr, 1.5f, 0), 0);
}

}  // namespace
}  // namespace vs
