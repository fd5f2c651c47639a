/*
 * Takes the gap between successive updates from SDL's performance counter and keeps the longest.
 * StartTiming sets the first reference point, Update moves it on, and the report's callback reads
 * the shared figures when it runs.
 */
#include "game/flow/frame_time_probe.h"

#include <SDL.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/runtime/run_report.h"

namespace vs {

void FrameTimeProbe::Awake() {
    eng::RunReport* report = scene().Service<eng::RunReport>();
    if (!report) return;
    reportToken_ = report->AddContributor([figures = figures_](nlohmann::json& out) {
        // Writes no key if nothing was timed, so the report does not show a false 0 ms.
        if (figures->frames == 0) return;
        out["maxFrameMsAfterLogo"] = figures->worstMs;
    });
}

void FrameTimeProbe::OnDestroy() {
    if (eng::RunReport* report = scene().Service<eng::RunReport>()) report->RemoveContributor(reportToken_);
}

void FrameTimeProbe::StartTiming() {
    timing_ = true;
    hasPrevious_ = true;
    previous_ = SDL_GetPerformanceCounter();
}

void FrameTimeProbe::Update() {
    if (!timing_) return;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (hasPrevious_) {
        // Ticks to milliseconds: 50,000 ticks at 1,000,000 per second are 50 ms.
        const double ms = 1000.0 * static_cast<double>(now - previous_) / static_cast<double>(SDL_GetPerformanceFrequency());
        figures_->worstMs = std::max(figures_->worstMs, ms);
        ++figures_->frames;
    }
    previous_ = now;
    hasPrevious_ = true;
}

}  // namespace vs
