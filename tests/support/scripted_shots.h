#pragma once
// Pictures of a scripted run at fixed frames: each moment's file under the test output folder,
// the screenshot requests that take them, and stepping the harness on to a moment's frame.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/screenshot_schedule.h"
#include "tests/support/game_harness.h"
#include "tests/support/test_output.h"

namespace vs::testing {

struct Moment {
    const char* name;
    long frame;
};

inline std::filesystem::path MomentShot(std::string_view folder, const Moment& moment) {
    return TestOutputFile(std::string(folder) + "/" + moment.name + ".png");
}

// Old pictures are removed first, so a picture found afterwards was taken by this run.
inline std::vector<eng::ScreenshotRequest> MomentRequests(std::string_view folder, std::span<const Moment> moments) {
    std::vector<eng::ScreenshotRequest> requests;
    for (const Moment& moment : moments) {
        std::filesystem::remove(MomentShot(folder, moment));
        requests.push_back({MomentShot(folder, moment), moment.frame});
    }
    return requests;
}

// Counts the frames the engine has drawn; the harness boots in two.
class FrameCursor {
public:
    explicit FrameCursor(GameHarness& game) : game_(game) {}
    long frame() const { return frame_; }
    void StepTo(long frame) {
        game_.Step(static_cast<int>(frame - frame_));
        frame_ = frame;
    }

private:
    GameHarness& game_;
    long frame_ = 2;
};

}  // namespace vs::testing
