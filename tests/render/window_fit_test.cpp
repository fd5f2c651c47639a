/*
 * Checks that FitWindowSize shrinks a 1920x1080 window into the given space without changing its
 * shape.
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
    // The tighter side decides and the other is rounded down: 1020 * 1920 / 1080 = 1813.3 gives
    // 1813, and 1080 * 1080 / 1920 = 607.5 gives 607.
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

}  // namespace
}  // namespace eng
