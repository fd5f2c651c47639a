/*
 * Checks the analytics client on its own and then through the component that owns one. Calls
 * become JSON lines in a file in the data folder, and the tests flush, read that file back and
 * compare whole lines in order. The client tests call it directly, with a fixed clock where the
 * time is compared. The component tests go through Initial, which starts the client, and look at
 * page changes and event values.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/UmengAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/UmengSDKManager.h"
#include "tests/sdk/facade/sdk_facade_fixture.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

// The parse throws on a malformed line, so a half-written line fails the test instead of being
// skipped.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(UmengAnalyticsTest, EachCallIsOneJsonLineWithTimeTypeAndItsFields) {
    eng::test::TempFolder data;
    UmengAnalytics client(data.path());
    client.now = [] { return std::int64_t{1798761600}; };
    // Sent ahead of Start, this event must leave no trace: the expected list begins with the start
    // line.
    client.Event("before start");
    client.Start("5f3c2a1b9d8e7f6a5b4c3d2e", "HYKB");
    client.OnPageBegin("Main");
    client.Event("um_user_register");
    client.Event("share", "result");
    // The type is spelled out so that the overload taking attributes is chosen and not the one
    // taking a label.
    client.Event("double", UmengAnalytics::Attributes{{"coins", "3"}});
    client.Buy("rope", 1, 200);
    client.Bonus(50, 2);
    client.SetUserLevel(4);
    client.FinishLevel("普通模式");
    client.OnPageEnd("Main");
    client.Flush();
    // JSON numbers compare by value here, so 200.0 matches whether the file holds 200 or 200.0.
    const std::vector<nlohmann::json> expected = {
        {{"time", 1798761600}, {"type", "start"}, {"channel", "HYKB"}},
        {{"time", 1798761600}, {"type", "pageBegin"}, {"page", "Main"}},
        {{"time", 1798761600}, {"type", "event"}, {"id", "um_user_register"}},
        {{"time", 1798761600}, {"type", "event"}, {"id", "share"}, {"label", "result"}},
        {{"time", 1798761600}, {"type", "event"}, {"id", "double"}, {"attributes", {{"coins", "3"}}}},
        {{"time", 1798761600}, {"type", "buy"}, {"item", "rope"}, {"amount", 1}, {"price", 200.0}},
        {{"time", 1798761600}, {"type", "bonus"}, {"amount", 50.0}, {"source", 2}},
        {{"time", 1798761600}, {"type", "setUserLevel"}, {"level", 4}},
        {{"time", 1798761600}, {"type", "finishLevel"}, {"level", "普通模式"}},
        {{"time", 1798761600}, {"type", "pageEnd"}, {"page", "Main"}},
    };
    EXPECT_EQ(Lines(data.path() / UmengAnalytics::kFileName), expected)
        << "nothing before Start; the key is not written";
}

TEST(UmengAnalyticsTest, AFileThatCannotBeWrittenIsReportedAndCostsNothingElse) {
    eng::test::LogCapture log;
    eng::test::TempFolder data;
    // The folder does not exist, so the file inside it cannot be opened.
    UmengAnalytics client(data.path() / "missing folder");
    client.Start("key", "HYKB");
    client.Event("lost");
    client.Flush();
    // Stops the test on an empty log, because front() below needs a first line.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().front().find("Analytics"), std::string::npos) << log.Text();
}

class UmengSDKManagerTest : public ::testing::Test {
protected:
    UmengSDKManager& Make() {
        UmengSDKManager& umeng = services.scene.CreateObject("UmengSDKManager").AddComponent<UmengSDKManager>();
        umeng.Initial({});
        return umeng;
    }
    // Flushes first because the lines may still be queued. The time is dropped since the
    // component's client runs on its own clock, which the tests do not fix.
    std::vector<nlohmann::json> Sent(UmengSDKManager& umeng) {
        umeng.client()->Flush();
        std::vector<nlohmann::json> lines = Lines(services.dataFolder.path() / UmengAnalytics::kFileName);
        for (nlohmann::json& line : lines) line.erase("time");
        return lines;
    }
    eng::test::LogCapture log;
    testing::ServiceScene services{testing::ServiceScene::kNothingSelected};
};

// Opening Main begins it, opening it again changes nothing, and opening Shop ends Main before
// beginning Shop. Shop has no end line because it is still open when the file is read.
TEST_F(UmengSDKManagerTest, PagesAreTimedOneAtATimeAndTheSamePageTwiceSendsNothing) {
    UmengSDKManager& umeng = Make();
    umeng.OpenPage("Main");
    umeng.OpenPage("Main");
    umeng.OpenPage("Shop");
    const std::vector<nlohmann::json> expected = {
        {{"type", "start"}, {"channel", "HYKB"}},
        {{"type", "pageBegin"}, {"page", "Main"}},
        {{"type", "pageEnd"}, {"page", "Main"}},
        {{"type", "pageBegin"}, {"page", "Shop"}},
    };
    EXPECT_EQ(Sent(umeng), expected);
    EXPECT_NE(std::find(log.lines().begin(), log.lines().end(), "结束：Main  开始:Shop"), log.lines().end())
        << log.Text();
}

TEST_F(UmengSDKManagerTest, EventValuesAreSentAsTheirTexts) {
    UmengSDKManager& umeng = Make();
    // The explicit std::int64_t and std::string fix which kind of value an entry holds. Whatever
    // the kind, it arrives as text: 3 as "3", true as "True".
    umeng.EventCount(
        "reward",
        EventValues{{"coins", std::int64_t{3}}, {"doubled", true}, {"share", 0.5}, {"role", std::string("Ninja")}});
    const nlohmann::json attributes = {{"coins", "3"}, {"doubled", "True"}, {"share", "0.5"}, {"role", "Ninja"}};
    // The start line comes first in the file, so the event is the last one.
    EXPECT_EQ(Sent(umeng).back()["attributes"], attributes);
}

}  // namespace
}  // namespace zt
