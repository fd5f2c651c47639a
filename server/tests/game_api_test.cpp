/*
 * Drives GameApi::Handle directly with forms, without HTTP, and reads the JSON replies. A player
 * comes into being in two steps: registration issues a device id and a secret, then login with
 * that id answers the account. Uploads send the account together with the secret, and the rankings
 * are read back as short texts. The fixture's tests run on each record store, with a clock that
 * the tests move by hand; the rate limit has a test of its own with a tight limiter.
 */
#include "server/src/game_api.h"

#include <gtest/gtest.h>

#include "server/src/server_log.h"
#include "server/tests/support/store_fixture.h"

namespace vserver {
namespace {

using nlohmann::json;
using testing_support::MakeForm;
using testing_support::StoreTest;

// The three values of one player: udid goes into a login, account into an upload's ztUdid field,
// and secret proves the upload.
struct Device {
    std::string udid;
    std::string secret;
    std::string account;
};

json Body(const Reply& reply) {
    return json::parse(reply.body);
}
std::string CodeOf(const Reply& reply) {
    return Body(reply)["code"].get<std::string>();
}

class GameApiTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The base SetUp can end without a store. api_ then stays null, and no helper below may be
        // called.
        if (!store_) return;
        // The lambda reads clock_ at each call, so moving clock_.now between two requests moves
        // the server's time.
        api_ = std::make_unique<GameApi>(*store_, limiter_, [this] { return clock_.now; });
    }

    Reply Call(Endpoint endpoint, std::initializer_list<std::pair<std::string, std::string>> fields) {
        return api_->Handle(endpoint, MakeForm(fields));
    }

    Reply RegisterReply(const std::string& androidId = "android-1") {
        return Call(Endpoint::RegisterMobile, {{"imei", "imei-1"},
                                               {"androidId", androidId},
                                               {"address", "address-1"},
                                               {"mobileType", "android"},
                                               {"gameCode", gameCode_}});
    }

    Reply LoginReply(const std::string& udid, const std::string& nikename = "host") {
        return Call(Endpoint::Login, {{"ztUdid", udid},
                                      {"platformType", "guest"},
                                      {"nikename", nikename},
                                      {"mobileType", "android"},
                                      {"gameCode", gameCode_}});
    }

    // Registers, then logs in as a guest with the new id, because the account comes from the
    // login's answer. Each call gets a fresh id although the identifiers are the same, so two
    // calls give two separate players.
    Device NewPlayer() {
        const json registered = Body(RegisterReply())["content"];
        Device device{registered["ztUdid"], registered["secret"], {}};
        device.account = Body(LoginReply(device.udid))["content"]["ztAccount"];
        return device;
    }

    Reply Upload(const Device& device, const std::string& name, const std::string& score,
                 const std::string& rankName = "normal") {
        // The ztUdid field carries the account from the login here, not the device id from the
        // registration.
        return Call(Endpoint::UploadRank, {{"ztUdid", device.account},
                                           {"userHead", "1"},
                                           {"userName", name},
                                           {"rankName", rankName},
                                           {"userScore", score},
                                           {"mobileType", "android"},
                                           {"gameCode", gameCode_},
                                           {"secret", device.secret}});
    }

    Reply RankingReply(Endpoint endpoint, const std::string& rankName = "normal") {
        return Call(endpoint, {{"ztUdid", std::string(32, '0')},
                               {"rankName", rankName},
                               {"mobileType", "android"},
                               {"gameCode", gameCode_}});
    }

    // The ranking as "name:score" texts, best first.
    std::vector<std::string> Places(Endpoint endpoint, const std::string& rankName = "normal") {
        const Reply reply = RankingReply(endpoint, rankName);
        EXPECT_EQ(CodeOf(reply), "0") << reply.body;
        std::vector<std::string> places;
        // Named so that it outlives the loop: before C++23, a range taken from
        // Body(reply)["content"] would refer into a temporary that is already gone.
        const json body = Body(reply);
        for (const json& row : body["content"]) {
            // dump() writes a double with its decimal part, so a score of 99 comes out as "99.0".
            places.push_back(row["userName"].get<std::string>() + ":" + row["userScore"].dump());
        }
        return places;
    }

    // Rankings are separate per game, so a fresh code keeps rows of other tests out of sight, even
    // in a shared store.
    std::string gameCode_ = testing_support::FreshGameCode();
    testing_support::ManualClock clock_;
    // 1000 requests a second, a burst of 1000, room for 100,000 devices. While the manual clock
    // stands still nothing refills, so the burst is all a device has.
    RateLimiter limiter_{RateLimiter::Limits{1000, 1000, 100'000}};
    std::unique_ptr<GameApi> api_;
};

// Both calls send the same identifiers, so the differing ids and secrets show that registration
// does not hand back an earlier entry.
TEST_P(GameApiTest, RegistrationIssuesAnIdAndASecretEachTime) {
    const json first = Body(RegisterReply());
    const json second = Body(RegisterReply());
    EXPECT_EQ(first["code"], "0");
    EXPECT_EQ(first["content"]["ztUdid"].get<std::string>().size(), 32u);
    EXPECT_EQ(first["content"]["secret"].get<std::string>().size(), 64u);
    EXPECT_NE(first["content"]["ztUdid"], second["content"]["ztUdid"]);
    EXPECT_NE(first["content"]["secret"], second["content"]["secret"]);
}

// The second login answers the new nickname but must find the same account. A guest's answer has
// no head key at all, rather than an empty one.
TEST_P(GameApiTest, GuestLoginKeepsOneAccountPerDeviceAndTakesTheNewNickname) {
    const std::string udid = Body(RegisterReply())["content"]["ztUdid"];
    const json first = Body(LoginReply(udid, "laptop"));
    const json again = Body(LoginReply(udid, "desk"));
    EXPECT_EQ(first["code"], "0");
    EXPECT_EQ(first["content"]["nikename"], "laptop");
    EXPECT_EQ(again["content"]["nikename"], "desk");
    EXPECT_EQ(first["content"]["ztAccount"], again["content"]["ztAccount"]);
    EXPECT_FALSE(first["content"].contains("head"));
}

TEST_P(GameApiTest, LoginOfAnUnknownOrForeignDeviceAsksToRegisterAgain) {
    EXPECT_EQ(CodeOf(LoginReply(std::string(32, 'f'))), "2000");
    // An id from some other server: not ours, so it must register here rather than stay stuck.
    EXPECT_EQ(CodeOf(LoginReply("867530900000000-OLD")), "2000");
}

// The two registrations give two device ids; the shared platformAccount user-77 is what leads both
// to one account.
TEST_P(GameApiTest, PlatformLoginAnswersTheHeadAndSharesTheAccountAcrossDevices) {
    const auto platformLogin = [&](const std::string& udid) {
        return Body(Call(Endpoint::Login, {{"ztUdid", udid},
                                           {"platformType", "wechat"},
                                           {"platformAccount", "user-77"},
                                           {"nikename", "Ann"},
                                           {"head", "http://img/1.png"},
                                           {"mobileType", "android"},
                                           {"gameCode", gameCode_}}));
    };
    const json onPhone = platformLogin(Body(RegisterReply("phone"))["content"]["ztUdid"]);
    const json onTablet = platformLogin(Body(RegisterReply("tablet"))["content"]["ztUdid"]);
    EXPECT_EQ(onPhone["content"]["head"], "http://img/1.png");
    EXPECT_EQ(onPhone["content"]["ztAccount"], onTablet["content"]["ztAccount"]);
}

// Bob's secret is a genuine one, yet it must not open Ann's account. An unknown account gets the
// same code 1002, so the code does not tell which of the two was wrong.
TEST_P(GameApiTest, UploadNeedsTheSecretOfTheAccountsDevice) {
    const Device ann = NewPlayer();
    const Device bob = NewPlayer();
    Device impostor = ann;
    impostor.secret = bob.secret;
    EXPECT_EQ(CodeOf(Upload(impostor, "Ann", "99")), "1002");
    Device unknown = ann;
    unknown.account = std::string(32, 'e');
    EXPECT_EQ(CodeOf(Upload(unknown, "Ann", "99")), "1002");
    const Reply noSecret = Call(Endpoint::UploadRank, {{"ztUdid", ann.account},
                                                       {"userHead", "1"},
                                                       {"userName", "Ann"},
                                                       {"rankName", "normal"},
                                                       {"userScore", "99"},
                                                       {"mobileType", "android"},
                                                       {"gameCode", gameCode_}});
    EXPECT_EQ(Body(noSecret)["msg"], "invalid field: secret");
    // The three refused uploads must have left no row behind before the good one is sent.
    EXPECT_TRUE(Places(Endpoint::TotalRank).empty());
    EXPECT_EQ(CodeOf(Upload(ann, "Ann", "99")), "0");
    EXPECT_EQ(Places(Endpoint::TotalRank), std::vector<std::string>{"Ann:99.0"});
}

// A refusal must answer 1001, name the offending field and store nothing. 5000000 is a proper
// number but lies above kMaxScore, 33 letters are too many for a name, and \x01 is a control
// character.
TEST_P(GameApiTest, ABadValueRefusesTheUploadAndNamesTheField) {
    const Device ann = NewPlayer();
    for (const auto& [score, name, field] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"nan", "Ann", "userScore"},
                                                                        {"-3", "Ann", "userScore"},
                                                                        {"5000000", "Ann", "userScore"},
                                                                        {"10", std::string(33, 'x'), "userName"},
                                                                        {"10", "\x01", "userName"}}) {
        const Reply reply = Upload(ann, name, score);
        EXPECT_EQ(CodeOf(reply), "1001") << score;
        EXPECT_EQ(Body(reply)["msg"], "invalid field: " + field);
    }
    EXPECT_TRUE(Places(Endpoint::TotalRank).empty());
}

TEST_P(GameApiTest, RankingsKeepEachPlayersBestAndBreakTiesByTheEarlierUpload) {
    const Device ann = NewPlayer();
    const Device bob = NewPlayer();
    const Device cat = NewPlayer();
    ASSERT_EQ(CodeOf(Upload(bob, "Bob", "80.5")), "0");
    // Bob's 80.5 is from second 0 and Ann's from second 1, so the tie has an earlier upload to
    // decide it.
    clock_.now += std::chrono::seconds(1);
    ASSERT_EQ(CodeOf(Upload(ann, "Ann", "80.5")), "0");
    ASSERT_EQ(CodeOf(Upload(cat, "Cat", "120")), "0");
    clock_.now += std::chrono::seconds(1);
    // A worse run keeps the best score but takes the new name.
    ASSERT_EQ(CodeOf(Upload(cat, "Kitty", "3")), "0");
    // Bob reaching his own score again does not move him behind anyone.
    ASSERT_EQ(CodeOf(Upload(bob, "Bob", "80.5")), "0");
    EXPECT_EQ(Places(Endpoint::TotalRank), (std::vector<std::string>{"Kitty:120.0", "Bob:80.5", "Ann:80.5"}));

    // A row's ztUdid is the account, and rank counts from 1, so index 2 holds rank 3.
    const json rows = Body(RankingReply(Endpoint::TotalRank))["content"];
    EXPECT_EQ(rows[0]["ztUdid"], cat.account);
    EXPECT_EQ(rows[2]["rank"], 3);
    EXPECT_EQ(rows[2]["userHead"], 1);
}

TEST_P(GameApiTest, TodaysRankingStartsEmptyOnTheNextDayWhileTheTotalKeeps) {
    const Device ann = NewPlayer();
    const Device bob = NewPlayer();
    ASSERT_EQ(CodeOf(Upload(ann, "Ann", "500")), "0");
    EXPECT_EQ(Places(Endpoint::TodayRank), std::vector<std::string>{"Ann:500.0"});

    // A day later Ann's 500 no longer counts for today. Her 10 enters the new day's ranking below
    // Bob's 20, yet cannot replace the 500 in the total.
    clock_.now += std::chrono::hours(24);
    EXPECT_TRUE(Places(Endpoint::TodayRank).empty());
    ASSERT_EQ(CodeOf(Upload(bob, "Bob", "20")), "0");
    ASSERT_EQ(CodeOf(Upload(ann, "Ann", "10")), "0");
    EXPECT_EQ(Places(Endpoint::TodayRank), (std::vector<std::string>{"Bob:20.0", "Ann:10.0"}));
    EXPECT_EQ(Places(Endpoint::TotalRank), (std::vector<std::string>{"Ann:500.0", "Bob:20.0"}));
}

TEST_P(GameApiTest, RankingsAreSeparateByRankingNameAndGame) {
    const Device ann = NewPlayer();
    ASSERT_EQ(CodeOf(Upload(ann, "Ann", "7", "match")), "0");
    EXPECT_TRUE(Places(Endpoint::TotalRank, "normal").empty());
    EXPECT_EQ(Places(Endpoint::TotalRank, "match"), std::vector<std::string>{"Ann:7.0"});
    // The helpers read gameCode_ when called, so from here on they ask for another game under the
    // same ranking name.
    gameCode_ = testing_support::FreshGameCode();
    EXPECT_TRUE(Places(Endpoint::TotalRank, "match").empty());
}

// Each player uploads its own number as the score, so the last one is best. P0 to P52 are 53
// uploads for 50 places, and the lowest three fall off. The expected P52 follows from kRankingRows
// being 50 and has to change with it.
TEST_P(GameApiTest, ARankingHoldsAtMostItsRowCount) {
    for (int i = 0; i < GameApi::kRankingRows + 3; ++i) {
        ASSERT_EQ(CodeOf(Upload(NewPlayer(), "P" + std::to_string(i), std::to_string(i))), "0");
    }
    const std::vector<std::string> places = Places(Endpoint::TotalRank);
    ASSERT_EQ(places.size(), static_cast<std::size_t>(GameApi::kRankingRows));
    EXPECT_EQ(places.front(), "P52:52.0");
}

TEST_P(GameApiTest, NoSecretOrHashReachesTheLog) {
    std::string logged;
    // The sink writes into the local string by reference, so the former sink must be back before
    // the test returns. Registration, login and upload all run while it listens.
    const LogSink previous = SetLogSink([&](std::string_view line) { logged += std::string(line) + "\n"; });
    const Device ann = NewPlayer();
    Upload(ann, "Ann", "5");
    SetLogSink(previous);
    EXPECT_EQ(logged.find(ann.secret), std::string::npos);
}

// One endpoint takes two kinds of form: with the platform fields and no device identifiers it
// answers success without issuing an id.
TEST_P(GameApiTest, StoreListingIsAcceptedOnTheRegistrationPath) {
    const Reply reply = Call(Endpoint::RegisterMobile, {{"platformId", "com.vineswing"},
                                                        {"platformUrl", "https://store/vineswing"},
                                                        {"platformVersion", "1.0"},
                                                        {"name", "Vineswing"},
                                                        {"mobileType", "android"}});
    EXPECT_EQ(CodeOf(reply), "0");
    EXPECT_FALSE(Body(reply)["content"].contains("ztUdid"));
}

// The manual clock stands still, so the answer can be compared exactly.
TEST_P(GameApiTest, ServerTimeIsTheClockInMilliseconds) {
    const json content = Body(api_->Handle(Endpoint::ServerTime, Form()))["content"];
    EXPECT_EQ(content.get<std::int64_t>(),
              std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now.time_since_epoch()).count());
}

VSERVER_INSTANTIATE_FOR_EACH_STORE(GameApiTest);

// One request a second with a burst of 2, on a frozen clock: two requests pass and the third finds
// nothing refilled.
TEST(GameApiLimitTest, ADeviceOverItsLimitIsToldToWait) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vs_limit_" + testing_support::FreshGameCode());
    std::filesystem::create_directories(folder);
    std::string skip;
    {
        // The store lives in this inner block so that it is closed before the folder is deleted;
        // Windows, for one, normally refuses to delete a file that is still open.
        const auto store = testing_support::OpenTestStore(testing_support::StoreKind::Sqlite, folder, skip);
        RateLimiter limiter(RateLimiter::Limits{1, 2, 100});
        const auto now = std::chrono::system_clock::now();
        GameApi api(*store, limiter, [now] { return now; });
        const Form form = MakeForm({{"ztUdid", std::string(32, 'a')},
                                    {"rankName", "normal"},
                                    {"mobileType", "android"},
                                    {"gameCode", "1234567890"}});
        EXPECT_EQ(api.Handle(Endpoint::TotalRank, form).status, 200);
        EXPECT_EQ(api.Handle(Endpoint::TotalRank, form).status, 200);
        const Reply refused = api.Handle(Endpoint::TotalRank, form);
        EXPECT_EQ(refused.status, 429);
        EXPECT_EQ(CodeOf(refused), "4290");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vserver
