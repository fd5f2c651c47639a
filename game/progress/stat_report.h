#pragma once
// Where the statistics table puts its statistics in the save: one element per statistic under
// <today_report> and <total_report> in the root, in table order, in each report that keeps it.
// The save template leaves these sections empty; the table fills them in.
#include <pugixml.hpp>

#include <string>

#include "game/progress/stat_table.h"

namespace vs {

// "today_report/distance"; empty for a report that does not keep the statistic. Built once, so
// that a change during play does not allocate.
const std::string& ReportPath(Period period, Stat stat);

// Gives root each statistic element it lacks, as zero, at its place in table order (and a report
// section it lacks). Returns the added paths, comma separated; empty when nothing was missing.
std::string AddMissingStatistics(pugi::xml_node root);

}  // namespace vs
