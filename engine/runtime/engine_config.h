#pragma once
// How the engine starts: window or headless, size, seed, screenshots, resources and platform.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/runtime/screenshot_schedule.h"

namespace eng {

struct EngineConfig {
    // No window, no audio device, a fixed 1/60 s per frame and no pacing: deterministic runs.
    bool headless = false;
    // Logical resolution; the window letterboxes it.
    int width = 1920;
    int height = 1080;
    std::string title = "Vineswing";
    // Empty: from the clock in a window, 1 in headless runs.
    std::optional<std::uint64_t> seed;
    // Folders searched for resources, in order.
    std::vector<std::filesystem::path> resourceRoots;
    std::vector<ScreenshotRequest> screenshots;
    PlatformConfig platform;
    // Headless runs are always silent.
    bool silentAudio = false;
    int targetFrameRate = 60;
};

}  // namespace eng
