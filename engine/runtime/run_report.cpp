/*
 * Builds the run's summary as JSON and writes it to a file, indented by two spaces.
 */
#include "engine/runtime/run_report.h"

#include "engine/platform/atomic_file.h"

namespace eng {

nlohmann::json RunReport::Build(long frames, double wallSeconds) {
    nlohmann::json report = nlohmann::json::object();
    report["frames"] = frames;
    report["seconds"] = wallSeconds;
    report["fps"] = wallSeconds > 0 ? frames / wallSeconds : 0.0;
    // Contributors get the report itself after the standard fields are set, so they can read or
    // replace those.
    contributors_.Raise(report);
    return report;
}

bool RunReport::Write(const std::filesystem::path& file, long frames, double wallSeconds) {
    return WriteFileAtomically(file, Build(frames, wallSeconds).dump(2) + "\n");
}

}  // namespace eng
