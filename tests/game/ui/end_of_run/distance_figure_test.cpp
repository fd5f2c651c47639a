// Distances as the result window shows them.
#include "game/ui/end_of_run/distance_figure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vs {
namespace {

TEST(DistanceFigureTest, DistancesShowTwoDecimals) {
    struct Case {
        float distance;
        const char* text;
    };
    const Case cases[] = {
        {123.4f, "123.40"}, {0, "0.00"}, {9.999f, "10.00"}, {1234.567f, "1234.57"}, {std::nanf(""), "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(DistanceFigure(c.distance), c.text);
}

}  // namespace
}  // namespace vs
