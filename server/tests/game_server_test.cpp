/*
 * Runs a whole GameServer on a local port and talks to it with an HTTP client, which covers what
 * direct calls to the API leave out: paths, methods, status codes, form encoding and file serving.
 * Each test gets a temporary folder with a record store and one bundle file. A test calls Start
 * before it sends anything, since that creates both the server and the client.
 */
#include "server/src/game_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

#include "server/src/store_opening.h"
#include "server/tests/support/running_server.h"
#include "server/tests/support/store_fixture.h"

namespace vserver {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::FormText;

const std::string kGameKey = "00112233445566778899aabbccddeeff";

class GameServerTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vs_http_" + testing_support::FreshGameCode());
        fs::create_directories(folder_ / "bundles" / "a");
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before a server reads them.
        std::ofstream(folder_ / "bundles" / "a" / "b.txt") << "bundle bytes";
        // records.db lies beside bundles, one level above the folder that is served, where a path
        // that climbed out would find it.
        store_ = OpenRecordStore((folder_ / "records.db").string());
    }
    void TearDown() override {
        // The server was given the store by reference, so it goes first; the store goes before the
        // folder that holds its file.
        server_.reset();
        store_.reset();
        fs::remove_all(folder_);
    }

    // Takes the settings by value because it turns the access log off in its own copy. The
    // returned reference is good until the next Start or the end of the fixture.
    httplib::Client& Start(ServerSettings settings = {}) {
        settings.accessLog = false;
        auto params = ParamCatalogue::Parse(R"({")" + kGameKey + R"(": [{"name": "ShowBanner", "value": "1"}]})");
        server_ = std::make_unique<testing_support::RunningServer>(
            *store_, std::move(params).value(), BundleFolder::Open(folder_ / "bundles").value(), std::move(settings));
        client_ = std::make_unique<httplib::Client>(server_->url());
        return *client_;
    }

    json PostForm(const std::string& path, const std::string& form) {
        const httplib::Result result = client_->Post(path, form, "application/x-www-form-urlencoded");
        EXPECT_TRUE(result);
        // With exceptions off, a body that is not JSON gives a discarded value instead of
        // throwing; no answer at all gives null.
        return result ? json::parse(result->body, nullptr, false) : json();
    }

    fs::path folder_;
    std::unique_ptr<RecordStore> store_;
    std::unique_ptr<testing_support::RunningServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(GameServerTest, AGameRoundTripOverHttp) {
    Start();
    const std::string common = "&mobileType=android&gameCode=1234567890";
    const json registered = PostForm("/app/v1/mobile/register", "imei=i&androidId=a&address=x" + common);
    ASSERT_EQ(registered["code"], "0");
    const std::string udid = registered["content"]["ztUdid"];
    const json login =
        PostForm("/app/v1/member/register", "ztUdid=" + udid + "&platformType=guest&nikename=pc" + common);
    ASSERT_EQ(login["code"], "0");
    const std::string account = login["content"]["ztAccount"];
    // The & and = inside the name would split the field if sent bare. The rankings below must give
    // the name back unchanged.
    const json uploaded = PostForm("/app/v1/rank/upload", FormText({{"ztUdid", account},
                                                                    {"userHead", "1"},
                                                                    {"userName", "Tom & Jerry=1"},
                                                                    {"rankName", "normal"},
                                                                    {"userScore", "12.5"},
                                                                    {"mobileType", "android"},
                                                                    {"gameCode", "1234567890"},
                                                                    {"secret", registered["content"]["secret"]}}));
    ASSERT_EQ(uploaded["code"], "0");

    // One upload feeds both rankings, so both paths must answer the same single row.
    for (const std::string path : {"/app/v1/rank/total", "/app/v1/rank/today"}) {
        const auto result = client_->Get(path + "?ztUdid=" + account + "&rankName=normal" + common);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        const json ranking = json::parse(result->body);
        EXPECT_EQ(ranking["code"], "0");
        EXPECT_EQ(ranking["msg"], "");
        EXPECT_EQ(ranking["content"],
                  json::parse(R"([{"ztUdid": ")" + account +
                              R"(", "rank": 1, "userHead": 1, "userName": "Tom & Jerry=1", "userScore": 12.5}])"));
    }
    const auto time = client_->Get("/app/v1/game/gettime");
    ASSERT_TRUE(time);
    EXPECT_TRUE(json::parse(time->body)["content"].is_number_integer());
}

TEST_F(GameServerTest, ServesParametersAndBundleFiles) {
    httplib::Client& client = Start();
    const auto params = client.Get("/gameserver/app/v1/gameParam/" + kGameKey);
    ASSERT_TRUE(params);
    EXPECT_EQ(json::parse(params->body)["dataList"][0]["name"], "ShowBanner");
    EXPECT_EQ(client.Get("/gameserver/app/v1/gameParam/" + std::string(32, '9'))->status, 404);

    const auto file = client.Get("/gameupdate/tundraMint/resource/android/a/b.txt");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->body, "bundle bytes");
    // Encoded dots are decoded before the folder check sees the path.
    EXPECT_EQ(client.Get("/gameupdate/tundraMint/resource/android/%2e%2e/records.db")->status, 404);
    // %2e%2e is "..": the first one leads from a back to bundles, the second out of it. records.db
    // exists there, so the 404 means refused and not merely absent.
    EXPECT_EQ(client.Get("/gameupdate/tundraMint/resource/android/a/%2e%2e/%2e%2e/records.db")->status, 404);
}

// Refusals show in two places: a form with a repeated key is answered with code 1001 in the JSON
// body, while an oversized body or a GET on the upload path shows in the HTTP status.
TEST_F(GameServerTest, MalformedOrOversizedRequestsAreRefused) {
    httplib::Client& client = Start();
    EXPECT_EQ(PostForm("/app/v1/member/register", "ztUdid=a&ztUdid=b")["code"], "1001");
    EXPECT_EQ(client.Post("/app/v1/rank/upload", std::string(Form::kMaxBytes + 1, 'x'), "text/plain")->status, 413);
    EXPECT_EQ(client.Get("/app/v1/rank/upload")->status, 404);
    EXPECT_EQ(client.Get("/app/v1/crash/report")->status, 404);
}

TEST_F(GameServerTest, ASecondServerCannotTakeAPortInUse) {
    Start();
    // This server never gets to answer a request, so an empty catalogue and bundle folder are
    // enough. server_ still holds the port, and Bind reports the failure as -1.
    GameServer second(*store_, ParamCatalogue(), BundleFolder(), ServerSettings{});
    EXPECT_EQ(second.Bind("127.0.0.1", server_->port()), -1);
}

// The status stays 200 and only the body is useless, so a client has to notice it by parsing.
TEST_F(GameServerTest, GarbageModeAnswersEveryPathWithText) {
    ServerSettings settings;
    settings.garbage = true;
    httplib::Client& client = Start(settings);
    const auto result = client.Post("/app/v1/mobile/register", "imei=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_TRUE(json::parse(result->body, nullptr, false).is_discarded());
}

}  // namespace
}  // namespace vserver
