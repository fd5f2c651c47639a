/*
 * Checks against worked numbers how a 1920x1080 window is shrunk to fit a display and where it is
 * then put. FitWindowSize is tested for the size alone, PlaceWindow for size and position once the
 * window's frame has taken its share. Everything is in whole pixels, so the tables also pin the
 * rounding.
 */
#include "engine/render/window_fit.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

struct FitCase {
    const char* name;
    WindowSize space;
    WindowSize expected;
};

TEST(WindowFit, KeepsTheAspectWithinTheUsableSpace) {
    const WindowSize logical{1920, 1080};
    // Sizes round down: a height of 1020 allows 1020 * 1920 / 1080 = 1813.3, so 1813. A 1x1 space
    // would round to a height of 0, hence the floor of 1.
    const FitCase cases[] = {
        {"room to spare keeps the logical size", {2560, 1400}, {1920, 1080}},
        {"exactly the logical size", {1920, 1080}, {1920, 1080}},
        {"1080p desktop less a panel and a title bar", {1920, 1020}, {1813, 1020}},
        {"narrow space limits the width", {1280, 1000}, {1280, 720}},
        {"tall portrait screen", {1080, 1900}, {1080, 607}},
        {"unknown space", {0, 0}, {1920, 1080}},
        {"tiny space never collapses", {1, 1}, {1, 1}},
    };
    for (const FitCase& c : cases) EXPECT_EQ(FitWindowSize(logical, c.space), c.expected) << c.name;
}

struct PlaceCase {
    const char* name;
    DisplayArea usable;
    std::optional<WindowBorders> borders;
    WindowPlacement expected;
};

// The frame and the drawing area together stay inside the usable area, centred in it.
TEST(WindowFit, TheFrameFitsTheUsableAreaToo) {
    const WindowSize logical{1920, 1080};
    // First row: borders of 20 above and 5 below leave 1055 of 1080, so the width is 1875. With
    // its sides that is 1877, (1920 - 1877) / 2 rounds down to 21, and the left border moves x to
    // 22.
    const PlaceCase cases[] = {
        {"1080p, a 20 px title bar and 1 px sides", {0, 0, 1920, 1080}, WindowBorders{20, 1, 5, 1}, {22, 20, {1875, 1055}}},
        {"1080p under a 30 px top panel", {0, 30, 1920, 1050}, WindowBorders{24, 0, 0, 0}, {48, 54, {1824, 1026}}},
        {"no frame at all", {0, 0, 1920, 1080}, WindowBorders{}, {0, 0, {1920, 1080}}},
        {"frame unknown: room for a title bar", {0, 0, 1920, 1080}, std::nullopt, {36, 40, {1848, 1040}}},
        {"a larger desktop keeps the logical size, centred", {0, 0, 2560, 1440}, WindowBorders{20, 1, 5, 1}, {320, 187, {1920, 1080}}},
        {"a second display to the right", {1920, 0, 1366, 728}, WindowBorders{20, 1, 5, 1}, {1978, 20, {1249, 703}}},
    };
    for (const PlaceCase& c : cases) {
        const WindowPlacement placed = PlaceWindow(logical, c.usable, c.borders);
        EXPECT_EQ(placed, c.expected) << c.name << ": " << placed.x << "," << placed.y << " " << placed.size.width << "x"
                                      << placed.size.height;
        // An unknown frame counts as zero here, so only the expected placement pins the 40 pixels
        // kept free above that window.
        const WindowBorders b = c.borders.value_or(WindowBorders{});
        EXPECT_GE(placed.y - b.top, c.usable.y) << c.name;
        EXPECT_LE(placed.y + placed.size.height + b.bottom, c.usable.y + c.usable.height) << c.name;
        EXPECT_GE(placed.x - b.left, c.usable.x) << c.name;
        EXPECT_LE(placed.x + placed.size.width + b.right, c.usable.x + c.usable.width) << c.name;
    }
}

}  // namespace
}  // namespace eng
