/*
 * Tracks which requested screenshots are still to be taken; Wants only asks, while TakeDue marks
 * entries as taken.
 */
#include "engine/runtime/screenshot_schedule.h"

#include <algorithm>

namespace eng {

ScreenshotSchedule::ScreenshotSchedule(std::vector<ScreenshotRequest> requests) {
    entries_.reserve(requests.size());
    for (ScreenshotRequest& request : requests) entries_.push_back({std::move(request)});
}

bool ScreenshotSchedule::Wants(long frame, bool lastFrame) const {
    return std::ranges::any_of(entries_,
                               [&](const Entry& e) { return !e.taken && IsDue(e.request, frame, lastFrame); });
}

// Meaningful once the run has ended, since before that it also returns requests whose frame is
// still to come.
std::vector<ScreenshotRequest> ScreenshotSchedule::Missed() const {
    std::vector<ScreenshotRequest> missed;
    for (const Entry& entry : entries_) {
        if (!entry.taken) missed.push_back(entry.request);
    }
    return missed;
}

}  // namespace eng
