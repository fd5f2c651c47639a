#pragma once
// The JSON summary a run writes when it ends (--report FILE). The engine fills "frames",
// "seconds" (wall time) and "fps"; the game adds its own fields through contributors, which run
// when the report is built, so they report the final state.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/event.h"

namespace eng {

class RunReport {
public:
    using Contributor = std::function<void(nlohmann::json& report)>;

    EventToken AddContributor(Contributor contributor) { return contributors_.Subscribe(std::move(contributor)); }
    void RemoveContributor(EventToken token) { contributors_.Unsubscribe(token); }

    nlohmann::json Build(long frames, double wallSeconds);
    // Writes the report whole (never half a file); false after a log line on failure.
    bool Write(const std::filesystem::path& file, long frames, double wallSeconds);

private:
    Event<nlohmann::json&> contributors_;
};

}  // namespace eng
