/*
 * Checks how the configuration text decides which service units are selected. The reader starts
 * from the defaults, one unselected unit per kind, and lays the switches of the file over them by
 * sdkName; a value it cannot use leaves the default in place. The result therefore has the same
 * units in the same order whatever the text holds. ReadConfigData does the same with a resource,
 * and the last test covers the change listeners of a single unit.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKConfigReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/resources/resources.h"
#include "tests/platform/temp_folder.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

// The result refers into data, so data has to outlive it and must not be a temporary.
const SDKUnitState& Unit(const SDKConfigData& data, std::string_view name) {
    const auto& units = data.GetAllSDKState();
    const auto found =
        std::find_if(units.begin(), units.end(), [name](const SDKUnitState& u) { return u.sdkName == name; });
    EXPECT_NE(found, units.end()) << name;
    return *found;
}

// The names come in the order of the units, not of the file, which is why Umeng stands before
// TouTiaoAds in the expected lists.
std::vector<std::string> SelectedNames(const SDKConfigData& data) {
    std::vector<std::string> names;
    for (const SDKUnitState& unit : data.GetAllSDKState()) {
        if (unit.selected()) names.push_back(unit.sdkName);
    }
    return names;
}

TEST(SDKConfigReaderTest, DefaultsHaveOneUnselectedUnitPerKindWithEveryAdFormatOn) {
    const SDKConfigData data = SDKConfigReader::GetInitConfigData();
    ASSERT_EQ(data.allState.size(), 20u) << "every kind but Unidentify";
    EXPECT_TRUE(SelectedNames(data).empty());
    // Reached by its position on purpose: a kind inserted before this one moves it and fails the
    // test.
    const SDKUnitState& ads = data.allState[12];
    EXPECT_EQ(ads.sdkTheme, SDKPackageTheme::Ads);
    EXPECT_EQ(ads.sdkName, "TouTiaoAds");
    // The type is the theme and the name joined by an underscore, here Ads and TouTiaoAds.
    EXPECT_EQ(ads.sdkType, "Ads_TouTiaoAds");
    EXPECT_TRUE(ads.bannerSelected() && ads.interSelected() && ads.videoSelected());
    EXPECT_EQ(Unit(data, "Umeng").sdkTheme, SDKPackageTheme::Analystic);
    EXPECT_EQ(Unit(data, "GameCenter").sdkTheme, SDKPackageTheme::Leaderboard);
}

TEST(SDKConfigReaderTest, SelectionsAreMatchedByNameInAnyOrderAndOnlyAdUnitsTakeFormatSwitches) {
    // The text names TouTiaoAds before Umeng and ends with a name that no unit has. The first
    // checks that order does not matter, and the second that an unknown name adds no unit.
    const SDKConfigData data = SDKConfigReader::ApplyConfigText(R"({"allState": [
        {"sdkName": "TouTiaoAds", "sdkTheme": 0, "selected": true, "bannerSelected": false, "interSelected": true,
         "videoSelected": false, "sdkInfo": {"version": "9"}},
        {"sdkName": "Bugly", "selected": false},
        {"sdkName": "Umeng", "selected": true, "bannerSelected": false},
        {"sdkName": "NoSuchService", "selected": true}]})");
    EXPECT_EQ(SelectedNames(data), (std::vector<std::string>{"Umeng", "TouTiaoAds"}));
    const SDKUnitState& ads = Unit(data, "TouTiaoAds");
    EXPECT_FALSE(ads.bannerSelected());
    EXPECT_TRUE(ads.interSelected());
    EXPECT_FALSE(ads.videoSelected());
    EXPECT_EQ(ads.sdkTheme, SDKPackageTheme::Ads) << "the file's theme is not taken over";
    EXPECT_EQ(ads.sdkInfo.version, "") << "nor its version";
    EXPECT_TRUE(Unit(data, "Umeng").bannerSelected()) << "not an ad unit";
}

TEST(SDKConfigReaderTest, AValueOfTheWrongShapeCostsOnlyThatValue) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> selected;
        bool videoSelected;
    };
    // The last column is the video switch of TouTiaoAds, which is on by default. A 0 is not a bool
    // and leaves it on; a real false turns it off. In the last row the entries 14, 7 and null are
    // passed over, and Umeng after them is still selected.
    const Case cases[] = {
        {"not json", "{\"allState\": [", {}, true},
        {"not an object", "[1, 2]", {}, true},
        {"no unit list", R"({"units": []})", {}, true},
        {"unit list not an array", R"({"allState": {"sdkName": "Umeng"}})", {}, true},
        {"selected not a bool",
         R"({"allState": [{"sdkName": "Umeng", "selected": "true"},
            {"sdkName": "TouTiaoAds", "selected": true}]})",
         {"TouTiaoAds"},
         true},
        {"switch not a bool",
         R"({"allState": [{"sdkName": "TouTiaoAds", "selected": true, "videoSelected": 0}]})",
         {"TouTiaoAds"},
         true},
        {"switch false",
         R"({"allState": [{"sdkName": "TouTiaoAds", "selected": true, "videoSelected": false}]})",
         {"TouTiaoAds"},
         false},
        {"name not a string",
         R"({"allState": [{"sdkName": 14, "selected": true}, 7, null,
            {"sdkName": "Umeng", "selected": true}]})",
         {"Umeng"},
         true},
    };
    for (const Case& c : cases) {
        eng::test::LogCapture log;
        const SDKConfigData data = SDKConfigReader::ApplyConfigText(c.text);
        // Even text that cannot be parsed gives the full set of units, so callers can look one up
        // without checking for an empty list.
        EXPECT_EQ(data.allState.size(), 20u) << c.name;
        EXPECT_EQ(SelectedNames(data), c.selected) << c.name;
        EXPECT_EQ(Unit(data, "TouTiaoAds").videoSelected(), c.videoSelected) << c.name;
    }
}

TEST(SDKConfigReaderTest, ABrokenFileIsReportedAndSelectsNothing) {
    eng::test::LogCapture log;
    SDKConfigReader::ApplyConfigText("not json");
    // One report for the whole file, and it has to name SDKConfig so that a reader of the log
    // knows which file is broken.
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_NE(log.lines()[0].find("SDKConfig"), std::string::npos);
}

TEST(SDKConfigReaderTest, ReadsTheResourceAndFallsBackToTheDefaultsWithoutIt) {
    eng::test::TempFolder root;
    // The folder is still empty, so the resource is not found and the defaults are returned.
    eng::Resources without({root.path()});
    EXPECT_TRUE(SelectedNames(SDKConfigReader::ReadConfigData(without)).empty());

    // The folder has to exist first, as an ofstream does not create it.
    std::filesystem::create_directories(root.path() / "Configs");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(root.path() / "Configs/SDKConfig.json")
        << R"({"allState": [{"sdkName": "Umeng", "selected": true}]})";
    // A new object made after the file was written, so the result does not depend on whether the
    // first one remembers what it missed.
    eng::Resources with({root.path()});
    EXPECT_EQ(SelectedNames(SDKConfigReader::ReadConfigData(with)), std::vector<std::string>{"Umeng"});
}

TEST(SDKConfigReaderTest, TheBuildsConfigurationSelectsUmengAndTheVideoFormatsOfTouTiaoAds) {
    // Reads the package's real configuration and not a test copy, so a change to the selection
    // there has to be matched here.
    eng::Resources resources({std::filesystem::path(VINESWING_RESOURCES).parent_path() / "ZTSDKPackage/Resources"});
    const SDKConfigData data = SDKConfigReader::ReadConfigData(resources);
    EXPECT_EQ(SelectedNames(data), (std::vector<std::string>{"Umeng", "TouTiaoAds"}));
    const SDKUnitState& ads = Unit(data, "TouTiaoAds");
    EXPECT_TRUE(ads.videoSelected() && ads.interSelected());
    EXPECT_FALSE(ads.bannerSelected()) << "this build has no banner slot";
}

// The known name has to be contained in the text, not the other way round. Ads_TouTiaoAdsVideo
// contains Ads_TouTiaoAds and is found, while TouTiaoAds alone lacks the prefix and gives
// Unidentify.
TEST(SDKConfigReaderTest, KindsAndThemesAreTheFirstNameFoundInTheText) {
    EXPECT_EQ(SDKConfigReader::GetSDKPackageTheme("Ads"), SDKPackageTheme::Ads);
    EXPECT_EQ(SDKConfigReader::GetSDKPackageTheme("Nothing"), SDKPackageTheme::Unidentify);
    EXPECT_EQ(SDKConfigReader::GetSDKPackageTheme("Leaderboard_GameCenter"), SDKPackageTheme::Leaderboard);
    EXPECT_EQ(SDKConfigReader::GetSDKPackageType("Ads_TouTiaoAdsVideo"), SDKPackageType::Ads_TouTiaoAds);
    EXPECT_EQ(SDKConfigReader::GetSDKPackageType("Analystic_Umeng"), SDKPackageType::Analystic_Umeng);
    EXPECT_EQ(SDKConfigReader::GetSDKPackageType("TouTiaoAds"), SDKPackageType::Unidentify);
}

TEST(SDKUnitStateTest, ListenersHearRealChangesWithTheTypeAndTheSelection) {
    SDKUnitState unit(SDKPackageTheme::Ads, "Ads_TouTiaoAds", "TouTiaoAds");
    std::vector<std::pair<std::string, bool>> heard;
    eng::Subscription listening =
        unit.AddListener([&](const std::string& type, bool selected) { heard.emplace_back(type, selected); });
    // A new unit is unselected with its formats on, so these two calls set what is already there.
    unit.setSelected(false);
    unit.setVideoSelected(true);
    EXPECT_TRUE(heard.empty()) << "no change, no call";
    // The listener gets the unit's selection, not the switch that changed. Turning video off
    // reports false because the unit is not selected yet; turning the banner off after
    // setSelected(true) reports true.
    unit.setVideoSelected(false);
    unit.setSelected(true);
    unit.setBannerSelected(false);
    const std::vector<std::pair<std::string, bool>> expected{
        {"Ads_TouTiaoAds", false}, {"Ads_TouTiaoAds", true}, {"Ads_TouTiaoAds", true}};
    EXPECT_EQ(heard, expected);
    unit.RemoveListener(listening);
    // A real change, as the switch was still on, so the count stays at 3 only because the listener
    // is gone.
    unit.setInterSelected(false);
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace zt
