/*
 * Checks that a run report merges the engine's own fields with those of its contributors, and that
 * writing it gives parseable JSON or a plain failure.
 */
#include "engine/runtime/run_report.h"

#include <gtest/gtest.h>

#include "engine/platform/atomic_file.h"
#include "tests/platform/temp_folder.h"

namespace eng {
namespace {

TEST(RunReport, EngineFieldsThenContributorsAtBuildTime) {
    RunReport report;
    int distance = 0;
    // Captures distance by reference: the report shows 42, not 0, because contributors run inside
    // Build and not when they are added.
    report.AddContributor([&](nlohmann::json& r) { r["distance"] = distance; });
    const EventToken removed = report.AddContributor([](nlohmann::json& r) { r["gone"] = true; });
    report.RemoveContributor(removed);
    distance = 42;

    const nlohmann::json built = report.Build(120, 2.0);
    EXPECT_EQ(built["frames"], 120);
    EXPECT_DOUBLE_EQ(built["seconds"].get<double>(), 2.0);
    EXPECT_DOUBLE_EQ(built["fps"].get<double>(), 60.0);
    EXPECT_EQ(built["distance"], 42);
    EXPECT_FALSE(built.contains("gone"));
    // Zero seconds must give 0 fps and not a division by zero.
    EXPECT_EQ(report.Build(0, 0)["fps"], 0.0);
}

TEST(RunReport, WritesValidJsonOrFailsWithoutAFile) {
    test::TempFolder folder;
    RunReport report;
    ASSERT_TRUE(report.Write(folder.path() / "r.json", 3, 0.5));
    const auto text = ReadFile(folder.path() / "r.json");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(nlohmann::json::parse(*text)["frames"], 3);
    // The "missing" folder was never created, so the write has to fail.
    EXPECT_FALSE(report.Write(folder.path() / "missing" / "r.json", 3, 0.5));
}

}  // namespace
}  // namespace eng
