/*
 * Builds a log prefix that names the asset, extends a copy of it for each nested part, and logs
 * every problem behind it as an error.
 */
#include "engine/anim/asset_report.h"

#include "engine/core/log.h"

namespace eng {

AssetReport::AssetReport(std::string_view type, std::string_view name)
    : prefix_(std::string(type) + " '" + std::string(name) + "'") {}

AssetReport AssetReport::Within(std::string_view part) const {
    return AssetReport(prefix_ + ", " + std::string(part));
}

void AssetReport::Report(std::string_view problem) const {
    Log::Error(prefix_ + ": " + std::string(problem));
}

}  // namespace eng
