// Without a server address every client of the service layer stays offline: nothing is sent, every
// question is answered at once, and the log holds the one line the game-server client writes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/SDKBundleUpdate.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Params/ZTParamManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/SDKService.h"
#include "tests/sdk/threaded/service_scene.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

namespace PD = ParamsDefine;

using test::Outcome;

// Gives the tests a scene whose clients have no server to talk to, and a log that holds whatever
// they write. The log is declared before the scene so that it also captures what is logged while
// the scene is built.
class OfflineServicesThreadedTest : public ::testing::Test {
protected:
    // Long enough for a refused connection to come back as an error line, had anything been sent.
    void Settle() {
        // At least 150 milliseconds in total, with frames run in between so that finished requests
        // can be handled on the main thread.
        for (int i = 0; i < 30; ++i) {
            world.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    eng::test::LogCapture log;
    test::ServiceScene world{""};
};

TEST_F(OfflineServicesThreadedTest, EveryGameServerCallAnswersOfflineAtOnceAndOnlyTheOneLineIsLogged) {
    SDKService& client = world.Add<SDKService>("SDKService");
    EXPECT_FALSE(client.urls());
    // The wrappers give calls with different arguments one common shape. TotalRank and TodayRank
    // take the callback first, while loginWithPlatform takes it last.
    const struct {
        const char* name;
        std::function<void(ServiceCallback)> call;
    } calls[] = {
        {"startRegister", [&](ServiceCallback done) { client.startRegister(std::move(done)); }},
        {"registerMobile", [&](ServiceCallback done) { client.registerMobile(std::move(done)); }},
        {"loginWithGuest", [&](ServiceCallback done) { client.loginWithGuest(std::move(done)); }},
        {"loginWithPlatform",
         [&](ServiceCallback done) { client.loginWithPlatform("wx", "user", "name", "head", std::move(done)); }},
        {"TotalRank", [&](ServiceCallback done) { client.TotalRank(std::move(done), "normal"); }},
        {"TodayRank", [&](ServiceCallback done) { client.TodayRank(std::move(done), "normal"); }},
        {"getServerTime", [&](ServiceCallback done) { client.getServerTime(std::move(done)); }},
    };
    for (const auto& c : calls) {
        std::optional<Outcome> outcome;
        c.call([&outcome](bool ok, const std::string& text) { outcome = Outcome{ok, text}; });
        // No frame has run since the call, so an answer that waited for one would be missing here.
        // The assertion also guards the reads of outcome below.
        ASSERT_TRUE(outcome) << c.name << " answers at once";
        EXPECT_FALSE(outcome->ok) << c.name;
        EXPECT_EQ(outcome->text, PD::kOfflineText) << c.name;
    }
    // This call takes no callback, so a wrong attempt to send could show only in the log.
    client.uploadRankInfo("me", 1, 3, "normal");
    Settle();
    // Eight calls were made, yet the offline line must appear once and nothing else beside it.
    EXPECT_EQ(log.lines(), std::vector<std::string>{std::string(PD::kOfflineLine)}) << log.Text();
    // Nothing was registered, so no value may have been stored under this key.
    EXPECT_TRUE(world.prefs.GetString(PD::kUdidPrefKey).empty());
}

TEST_F(OfflineServicesThreadedTest, TheOnlineParametersAnswerFromTheKeptListAtOnce) {
    // The list must be in the preferences before the manager is added, because the next check runs
    // without a frame in between.
    world.prefs.SetString(PD::ZTPARAMS_SAVE_STRING,
                          R"({"code":0,"dataCount":1,"message":"ok","dataList":[{"name":"ShowBanner","value":"1"}]})");
    ZTParamManager& manager = world.Add<ZTParamManager>("ZTParamManager");
    ASSERT_TRUE(manager.paramsData()) << "no fetch to wait for";
    // Getting "1" shows that the kept list was used, as the fallback would have given "d".
    EXPECT_EQ(manager.GetParam(ZTParamsType::ShowBanner, "d"), "1");
    Settle();
    // Other lines are allowed here. What must not appear is the text of a network error, which
    // would mean a fetch was tried.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("网络异常"), std::string::npos) << line;
}

TEST_F(OfflineServicesThreadedTest, TheBundleUpdateStopsAtOnceAndWritesNothing) {
    SDKBundleUpdate& updater = world.Add<SDKBundleUpdate>("SDKBundleUpdate");
    std::optional<Outcome> outcome;
    updater.startLoadBoundle([&outcome](bool ok, const std::string& text) { outcome = Outcome{ok, text}; });
    // Checked straight after the call, with no frame run: the updater must already have stopped
    // and called back.
    EXPECT_FALSE(updater.updating());
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(outcome->text, PD::kOfflineText);
    Settle();
    // Unlike the game-server client above, the updater writes no offline line.
    EXPECT_TRUE(log.lines().empty()) << log.Text();
    // Not even the folder for downloads may be created.
    EXPECT_FALSE(std::filesystem::exists(world.folder.path() / "res"));
}

}  // namespace
}  // namespace zt
