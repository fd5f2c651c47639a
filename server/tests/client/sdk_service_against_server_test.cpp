// The game's own client (SDKService, with its worker threads and the main-thread dispatcher)
// against the real server on a loopback port, once over SQLite and once over PostgreSQL.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/SDKBundleUpdate.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Params/ZTParamManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/RankingData.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/SDKService.h"
#include "server/src/server_log.h"
#include "server/tests/support/running_server.h"
#include "server/tests/support/store_fixture.h"
#include "tests/sdk/threaded/service_scene.h"

namespace vserver {
namespace {

namespace PD = zt::ParamsDefine;

// What one callback of the client brought.
struct Outcome {
    bool called = false;
    bool ok = false;
    std::string text;

    // The callback writes through this, so the Outcome must stay alive and in place until it has
    // run; a copy taken earlier would not change.
    zt::ServiceCallback Callback() {
        return [this](bool success, const std::string& reply) {
            called = true;
            ok = success;
            text = reply;
        };
    }
};

class SDKServiceAgainstServerTest : public testing_support::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // When the base leaves no store, nothing below is built, and TearDown meets only empty
        // pointers.
        if (!store_) return;
        // The server's access log tells when it has answered a request the client sent no callback for.
        previousLog_ = SetLogSink([this](std::string_view line) {
            // LogLine calls the sink on whichever thread logs, while UploadsAnswered reads the
            // text on the test's thread under the same mutex.
            const std::lock_guard lock(logMutex_);
            serverLog_ += std::string(line) + "\n";
        });
        ServerSettings settings;
        std::filesystem::create_directories(folder_ / "bundles" / "a");
        std::ofstream(folder_ / "bundles" / "bundle_list.json") << R"({"version": "2", "resource": {"a/b.txt": "1"}})";
        std::ofstream(folder_ / "bundles" / "a" / "b.txt") << "bundle bytes";
        server_ = std::make_unique<testing_support::RunningServer>(
            *store_, ParamCatalogue::Load(VINESWING_SERVER_DIR "/params.example.json").value(),
            BundleFolder::Open(folder_ / "bundles").value(), settings);
        scene_ = std::make_unique<zt::test::ServiceScene>(server_->url());
    }
    void TearDown() override {
        // The order matters: clients stop before the server they call, and the server before the
        // sink and the store it uses. The sink captures this fixture, so it must be gone before
        // the fixture is.
        scene_.reset();
        server_.reset();
        // previousLog_ is filled only when there was a store. Setting it otherwise would install
        // an empty sink in place of the current one.
        if (store_) SetLogSink(previousLog_);
        StoreTest::TearDown();
    }

    zt::SDKService& NewClient() { return scene_->Add<zt::SDKService>("SDKService"); }

    // Runs frames until the callback has come.
    Outcome Await(const std::function<void(zt::ServiceCallback)>& call) {
        Outcome outcome;
        call(outcome.Callback());
        // An EXPECT, because gtest's ASSERT macros need a function that returns void. If the
        // callback never comes, ok stays false.
        EXPECT_TRUE(scene_->FramesUntil([&] { return outcome.called; }));
        return outcome;
    }

    // Registration comes first because the server knows a device at login by the id it issued. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void SignIn(zt::SDKService& client) {
        const Outcome registered = Await([&](auto callback) { client.startRegister(callback); });
        ASSERT_TRUE(registered.ok) << registered.text;
        const Outcome login = Await([&](auto callback) { client.loginWithGuest(callback); });
        ASSERT_TRUE(login.ok) << login.text;
        ASSERT_FALSE(client._ztAccount.empty());
    }

    // Reads the store directly, past the server, so a test can tell what was kept whatever the
    // client was told.
    std::vector<RankingRow> StoredRanking() {
        return store_->Ranking(std::string(PD::kGameCode), rankName_, 0, GameApi::kRankingRows);
    }

    // Counts the access log's lines for uploads. A refused upload is logged as well, so this tells
    // that an answer was given, not that a score was stored.
    std::size_t UploadsAnswered() {
        const std::lock_guard lock(logMutex_);
        std::size_t count = 0;
        for (std::size_t at = serverLog_.find("POST /app/v1/rank/upload"); at != std::string::npos;
             at = serverLog_.find("POST /app/v1/rank/upload", at + 1)) {
            ++count;
        }
        return count;
    }

    // Uploads and runs frames until the server has answered (the upload has no callback).
    void UploadAndWait(zt::SDKService& client, const std::string& name, float score) {
        // Taken before the upload: counted afterwards, a quick answer could already be included
        // and the wait would run out.
        const std::size_t before = UploadsAnswered();
        client.uploadRankInfo(name, 1, score, rankName_);
        ASSERT_TRUE(scene_->FramesUntil([&] { return UploadsAnswered() > before; }));
    }

    std::unique_ptr<testing_support::RunningServer> server_;
    std::unique_ptr<zt::test::ServiceScene> scene_;
    LogSink previousLog_;
    std::mutex logMutex_;
    std::string serverLog_;
    // The client's build fixes the game code; a ranking name of its own keeps each case apart in a
    // shared database.
    std::string rankName_ = "run" + testing_support::FreshGameCode();
};

TEST_P(SDKServiceAgainstServerTest, RegistersLogsInUploadsAndReadsBothRankings) {
    zt::SDKService& client = NewClient();
    SignIn(client);
    EXPECT_EQ(scene_->prefs.GetString(PD::kUdidPrefKey), client.udid());
    // "&" and "=" separate fields in a form body, so the name comes back whole only if the client
    // escapes it and the server decodes it. 12.5 has an exact binary form and loses nothing on the
    // way.
    UploadAndWait(client, "Tom & Jerry=1", 12.5f);

    // The ranking name is this case's own, so both rankings hold exactly the one row just
    // uploaded.
    for (const bool today : {false, true}) {
        const Outcome ranking = Await([&](auto callback) {
            if (today) {
                client.TodayRank(callback, rankName_);
            } else {
                client.TotalRank(callback, rankName_);
            }
        });
        ASSERT_TRUE(ranking.ok) << ranking.text;
        const std::optional<zt::RankingDataGrounp> group = zt::ParseRankingDataGrounp(ranking.text);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->code, "0");
        ASSERT_EQ(group->content.size(), 1u);
        // The row's ztUdid carries the account from the login, not the device id that udid()
        // returns.
        EXPECT_EQ(group->content[0].ztUdid, client._ztAccount);
        EXPECT_EQ(group->content[0].rank, 1);
        EXPECT_EQ(group->content[0].userHead, 1);
        EXPECT_EQ(group->content[0].userName, "Tom & Jerry=1");
        EXPECT_FLOAT_EQ(group->content[0].userScore, 12.5f);
    }

    const Outcome time = Await([&](auto callback) { client.getServerTime(callback); });
    EXPECT_TRUE(time.ok);
    EXPECT_GT(std::stoll(time.text), 0);
}

TEST_P(SDKServiceAgainstServerTest, AnIdTheServerDoesNotKnowIsDroppedAndTheNextStartRegisters) {
    scene_->prefs.SetString(PD::kUdidPrefKey, "an-id-from-another-server");
    zt::SDKService& client = NewClient();
    // Starting with a stored id succeeds even though this server never issued it. The refusal
    // comes at login, which makes the client clear the id, so the sign-in at the end can register
    // afresh.
    const Outcome stale = Await([&](auto callback) { client.startRegister(callback); });
    ASSERT_TRUE(stale.ok);
    const Outcome refused = Await([&](auto callback) { client.loginWithGuest(callback); });
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(scene_->prefs.GetString(PD::kUdidPrefKey), "");
    SignIn(client);
}

TEST_P(SDKServiceAgainstServerTest, AnUploadWithoutTheDevicesSecretIsRefused) {
    zt::SDKService& first = NewClient();
    SignIn(first);
    // The stored id kept, its secret lost: the account is found, the upload is not allowed.
    scene_->prefs.SetString(PD::kSecretPrefKey, std::string(64, '0'));
    // A new client has to start from the changed preference, so the first is removed and a frame
    // is run before the second is added.
    scene_->scene.Destroy(&first.gameObject());
    scene_->Frame();
    zt::SDKService& second = NewClient();
    SignIn(second);
    UploadAndWait(second, "Mallory", 999);
    // The refusal does not show in the HTTP status, which is 200 in the log. The empty ranking
    // proves that nothing was stored, and the log line that the upload did reach the server.
    EXPECT_TRUE(StoredRanking().empty());
    EXPECT_NE(serverLog_.find("POST /app/v1/rank/upload 200"), std::string::npos);
}

TEST_P(SDKServiceAgainstServerTest, TheParameterManagerReadsTheServersParameters) {
    const zt::ZTParamManager& params = scene_->Add<zt::ZTParamManager>("ZTParamManager");
    // The manager fetches without being asked; the test only runs frames until the data is there.
    // The defaults passed below differ from the expected values, so falling back to them would
    // fail the test.
    ASSERT_TRUE(scene_->FramesUntil([&] { return params.paramsData().has_value(); }));
    EXPECT_EQ(params.GetParam("ShowBanner", "0"), "1");
    EXPECT_EQ(params.GetParam_Int("InterCount", 0), 3);
}

TEST_P(SDKServiceAgainstServerTest, TheBundleUpdaterDownloadsTheServersFiles) {
    zt::SDKBundleUpdate& updater = scene_->Add<zt::SDKBundleUpdate>("SDKBundleUpdate");
    Outcome finished;
    updater.startLoadBoundle(finished.Callback());
    ASSERT_TRUE(scene_->FramesUntil([&] { return finished.called; }));
    EXPECT_TRUE(finished.ok) << finished.text;
    // On success the text is the version from the bundle_list.json that SetUp wrote.
    EXPECT_EQ(finished.text, "2");
    // A downloaded file keeps its relative path from the list, below "res" in the scene's folder.
    std::ifstream file(scene_->folder.path() / "res" / "a" / "b.txt");
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), "bundle bytes");
}

// Cases written with TEST_P run only once their suite is instantiated; this runs each of them per
// store.
VSERVER_INSTANTIATE_FOR_EACH_STORE(SDKServiceAgainstServerTest);

}  // namespace
}  // namespace vserver
