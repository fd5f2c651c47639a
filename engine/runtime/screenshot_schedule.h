#pragma once
// Which frames a run saves as PNG files (--screenshot FILE[@FRAME]). Frames count from 1.
#include <filesystem>
#include <vector>

namespace eng {

struct ScreenshotRequest {
    static constexpr long kLastFrame = 0;
    std::filesystem::path file;
    long frame = kLastFrame;  // kLastFrame: the frame in which the run ends
    bool operator==(const ScreenshotRequest&) const = default;
};

class ScreenshotSchedule {
public:
    explicit ScreenshotSchedule(std::vector<ScreenshotRequest> requests = {});

    // Whether a screenshot not yet taken falls on this frame.
    bool Wants(long frame, bool lastFrame) const;
    // Calls save(file) for each screenshot due on this frame, once each.
    template <class Save>
    void TakeDue(long frame, bool lastFrame, Save&& save) {
        for (Entry& entry : entries_) {
            if (!entry.taken && IsDue(entry.request, frame, lastFrame)) {
                entry.taken = true;
                save(entry.request.file);
            }
        }
    }
    // The requests whose frame never came.
    std::vector<ScreenshotRequest> Missed() const;

private:
    struct Entry {
        ScreenshotRequest request;
        bool taken = false;
    };
    static bool IsDue(const ScreenshotRequest& request, long frame, bool lastFrame) {
        return request.frame == frame || (lastFrame && request.frame == ScreenshotRequest::kLastFrame);
    }
    std::vector<Entry> entries_;
};

}  // namespace eng
