/*
 * Holds the table of statistics and the save's two report sections to each other. The template may
 * spell no element that the table lacks, and AddMissingStatistics has to fill in what a save lacks
 * without touching the values it has. Two helpers turn a parsed section and the table into lists
 * of names, so the tests can compare a section with the table as a whole, order included.
 */
#include "game/progress/stat_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/atomic_file.h"

namespace vs {
namespace {

using Names = std::vector<std::string>;

Names ElementsOf(const pugi::xml_node& section) {
    Names names;
    // Only elements name a statistic; pugixml can hand out other kinds of children too, such as
    // text.
    for (const pugi::xml_node& child : section.children()) {
        if (child.type() == pugi::node_element) names.emplace_back(child.name());
    }
    return names;
}

Names TableElements(Period period) {
    Names names;
    for (const StatRow& row : kStatTable) {
        if (KeptIn(row, period)) names.emplace_back(row.element);
    }
    return names;
}

// A statistic renamed in the table but still spelled in the template would live on in every save.
TEST(StatReportTest, TemplateSpellsNoStatisticTheTableLacks) {
    // An unreadable template becomes an empty text, which has no root element, so the load below
    // fails instead of the test passing on nothing.
    const std::string text = eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml").value_or("");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    const std::pair<const char*, Period> sections[] = {{"today_report", Period::Today},
                                                       {"total_report", Period::Total}};
    for (const auto& [section, period] : sections) {
        SCOPED_TRACE(section);
        const pugi::xml_node report = doc.child("root").child(section);
        ASSERT_TRUE(report) << "without it the table's section would be added at the end of the save";
        const Names table = TableElements(period);
        // The check goes one way only: a table row that the template does not spell passes here,
        // since AddMissingStatistics can add it to a save.
        const std::set<std::string> known(table.begin(), table.end());
        for (const std::string& name : ElementsOf(report)) EXPECT_TRUE(known.contains(name)) << name;
    }
}

TEST(StatReportTest, MissingStatisticsAreAddedAsZeroAtTheirTablePlace) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<root><today_report><death>4</death><snail>5</snail></today_report></root>"));
    const pugi::xml_node root = doc.child("root");
    const std::string added = AddMissingStatistics(root);
    const pugi::xml_node today = root.child("today_report");
    // The vectors are compared in order, so an element appended at the end of the section instead
    // of at its table place fails.
    EXPECT_EQ(ElementsOf(today), TableElements(Period::Today));
    EXPECT_EQ(ElementsOf(root.child("total_report")), TableElements(Period::Total)) << "a missing section too";
    EXPECT_STREQ(today.child("death").text().get(), "4");
    EXPECT_STREQ(today.child("snail").text().get(), "5");
    EXPECT_STREQ(today.child("distance").text().get(), "0");
    EXPECT_STREQ(today.child("play_number").text().get(), "0");
    // The returned text lists each addition as section/element, joined by a comma and a space in
    // table order.
    EXPECT_NE(added.find("today_report/distance, today_report/destroy_obstacle"), std::string::npos) << added;
    EXPECT_EQ(added.find("today_report/death"), std::string::npos) << added;
    EXPECT_NE(added.find("total_report/death"), std::string::npos) << added;
    EXPECT_EQ(AddMissingStatistics(root), "") << "nothing is missing any more";
}

// The save reads the first section that has the element, so one in a later section is there.
TEST(StatReportTest, StatisticInALaterSectionIsNotAddedAgain) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<root><today_report/><today_report><distance>7</distance></today_report></root>"));
    const pugi::xml_node root = doc.child("root");
    const std::string added = AddMissingStatistics(root);
    // child() looks at the first today_report only, which has to stay without the element; the
    // path lookup below goes on to the second section and finds the 7.
    EXPECT_FALSE(root.child("today_report").child("distance"));
    EXPECT_STREQ(root.first_element_by_path(ReportPath(Period::Today, Stat::Distance).c_str()).text().get(), "7");
    EXPECT_EQ(added.find("today_report/distance"), std::string::npos) << added;
}

}  // namespace
}  // namespace vs
