/*
 * Maps each statistic and period to its element path in the save, and fills a save's reports with
 * the elements they lack. Both functions walk kStatTable and skip the rows a period does not keep,
 * so paths and layout follow the same table.
 */
#include "game/progress/stat_report.h"

#include <array>

namespace vs {
namespace {

// kReports is indexed by the Period value, so both arrays must keep the enum's order.
constexpr std::array kPeriods = {Period::Today, Period::Total};
constexpr const char* kReports[kPeriods.size()] = {"today_report", "total_report"};

std::size_t Index(auto enumerator) { return static_cast<std::size_t>(enumerator); }

}  // namespace

const std::string& ReportPath(Period period, Stat stat) {
    static const auto paths = [] {
        std::array<std::array<std::string, kStatCount>, kPeriods.size()> all;
        for (Period p : kPeriods) {
            for (const StatRow& row : kStatTable) {
                if (!KeptIn(row, p)) continue;
                all[Index(p)][Index(row.stat)] = std::string(kReports[Index(p)]) + "/" + row.element;
            }
        }
        return all;
    }();
    // The table is a function-local static, so the returned reference stays valid until the
    // program's static objects are destroyed.
    return paths[Index(period)][Index(stat)];
}

std::string AddMissingStatistics(pugi::xml_node root) {
    std::string added;
    if (!root) return added;
    for (Period p : kPeriods) {
        pugi::xml_node section = root.child(kReports[Index(p)]);
        if (!section) section = root.append_child(kReports[Index(p)]);
        pugi::xml_node previous;
        for (const StatRow& row : kStatTable) {
            if (!KeptIn(row, p)) continue;
            const std::string& path = ReportPath(p, row.stat);
            pugi::xml_node element = section.child(row.element);
            // Reading finds the first section that has the element, so a later one counts too.
            if (!element && !root.first_element_by_path(path.c_str())) {
                // In an empty section distance is prepended, then death goes in right after it.
                element = previous ? section.insert_child_after(row.element, previous)
                                   : section.prepend_child(row.element);
                element.text().set("0");
                added += (added.empty() ? "" : ", ") + path;
            }
            // Existing elements also move the anchor. One found only in another section does not,
            // since it is no sibling here.
            if (element) previous = element;
        }
    }
    return added;
}

}  // namespace vs
