/*
 * Runs SDKService inside a scene stepped by hand, against an HTTP server on the loopback address,
 * and checks what was sent, what the callback got and what stayed in the preferences. A test first
 * gives the server its canned replies, then makes the call and steps frames until the callback has
 * run. Last and Field read back the requests the server recorded. Tests that try several replies
 * to one call build a server and a scene per reply and share only the fixture's log capture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/SDKService.h"
#include "tests/sdk/threaded/service_scene.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

namespace PD = ParamsDefine;

using test::Outcome;

// The two replies give code once as text and once as a number, so LogIn succeeds only if the
// client accepts both forms.
constexpr const char* kRegistered = R"({"code":"0","msg":"","content":{"ztUdid":"dev-7","secret":"s3cr3t-value"}})";
constexpr const char* kLoggedIn = R"({"code":0,"msg":"","content":{"ztAccount":"acc-9","nikename":"Tester"}})";

class SDKServiceThreadedTest : public ::testing::Test {
protected:
    // An empty url means the fixture's own server. Reading server.url() here relies on server
    // being declared before world, since members are built in declaration order.
    explicit SDKServiceThreadedTest(std::string url = {}) : world(url.empty() ? server.url() : url) {}

    SDKService& Client() {
        // Created on first use, so a test can fill the preferences before the component exists.
        if (!client) client = &world.Add<SDKService>("SDKService");
        return *client;
    }
    // Calls start(callback) and steps frames until the callback has run.
    template <class Start>
    Outcome Await(Start start, double frameSeconds = 1.0 / 60) {
        // Empty until the callback runs, which keeps a call that never answered apart from one
        // that answered false.
        std::optional<Outcome> outcome;
        start([&outcome](bool ok, const std::string& text) { outcome = Outcome{ok, text}; });
        // The condition is tested before the first frame, so a callback that ran inside start
        // costs no frame. On a timeout the expectation fails and the result is a default Outcome,
        // whose ok is false.
        EXPECT_TRUE(world.FramesUntil([&outcome] { return outcome.has_value(); }, frameSeconds)) << log.Text();
        return outcome.value_or(Outcome{});
    }
    void LogIn() {
        server.Answer(std::string(PD::kRegisterPath), kRegistered);
        server.Answer(std::string(PD::kLoginPath), kLoggedIn);
        ASSERT_TRUE(Await([this](ServiceCallback done) { Client().startRegister(std::move(done)); }).ok);
        ASSERT_TRUE(Await([this](ServiceCallback done) { Client().loginWithGuest(std::move(done)); }).ok);
    }
    // Walks the whole list and lets later matches overwrite earlier ones, so a path requested
    // twice gives the newer request. The list is a copy made under the server's lock, so recording
    // may go on meanwhile.
    std::optional<test::ReceivedRequest> Last(std::string_view path) const {
        std::optional<test::ReceivedRequest> found;
        for (const test::ReceivedRequest& request : server.received()) {
            if (request.path == path) found = request;
        }
        return found;
    }
    static std::string Field(const test::ReceivedRequest& request, const std::string& key) {
        auto it = request.params.find(key);
        return it == request.params.end() ? std::string("<missing>") : it->second;
    }

    // The order matters at the end too: world goes before server and log, so the scene's
    // components are gone while the server still runs and the log is still captured.
    eng::test::LogCapture log;
    test::LoopbackServer server;
    test::ServiceScene world;
    SDKService* client = nullptr;
};

TEST_F(SDKServiceThreadedTest, RegistrationStoresTheDeviceAndItsSecretThenTheGuestLoginSetsTheAccount) {
    LogIn();
    EXPECT_EQ(Client().udid(), "dev-7");
    EXPECT_EQ(world.prefs.GetString(PD::kUdidPrefKey), "dev-7");
    EXPECT_EQ(world.prefs.GetString(PD::kSecretPrefKey), "s3cr3t-value");
    EXPECT_EQ(Client()._ztAccount, "acc-9");
    EXPECT_EQ(Client()._ztNikename, "Tester");

    const auto registration = Last(PD::kRegisterPath);
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->method, "POST");
    EXPECT_EQ(Field(*registration, "imei"), world.platform.deviceId());
    EXPECT_EQ(Field(*registration, "gameCode"), PD::kGameCode);
    // Field looks names up without regard to their order, so the order is checked on the raw body;
    // rfind from position 0 can match only at the very start.
    EXPECT_EQ(registration->body.rfind("imei=", 0), 0u) << "fields go in the listed order: " << registration->body;
    const auto login = Last(PD::kLoginPath);
    ASSERT_TRUE(login);
    EXPECT_EQ(Field(*login, "ztUdid"), "dev-7");
    EXPECT_EQ(Field(*login, "platformType"), "guest");
    EXPECT_EQ(Field(*login, "nikename"), world.platform.deviceName());
    // The secret arrived in the registration reply, so writing that reply to the log unmasked
    // would fail here too.
    EXPECT_EQ(log.Text().find("s3cr3t-value"), std::string::npos) << "the secret must never be logged:\n" << log.Text();
}

TEST_F(SDKServiceThreadedTest, AStoredDeviceIdSkipsRegistrationAndAnswersAtOnce) {
    world.prefs.SetString(PD::kUdidPrefKey, "kept-1");
    bool called = false;
    Client().startRegister([&called](bool ok, const std::string& id) {
        called = true;
        EXPECT_TRUE(ok);
        EXPECT_EQ(id, "kept-1");
    });
    EXPECT_TRUE(called) << "no frame needed";
    EXPECT_TRUE(server.received().empty());
}

TEST_F(SDKServiceThreadedTest, ALoginAnsweredWith2000FailsAndForgetsTheStoredDevice) {
    world.prefs.SetString(PD::kUdidPrefKey, "stale");
    world.prefs.SetString(PD::kSecretPrefKey, "old");
    server.Answer(std::string(PD::kLoginPath), R"({"code":"2000","msg":"no such device"})");
    // No registration reply is installed: the stored id alone makes this succeed.
    ASSERT_TRUE(Await([this](ServiceCallback done) { Client().startRegister(std::move(done)); }).ok);
    const Outcome login = Await([this](ServiceCallback done) { Client().loginWithGuest(std::move(done)); });
    EXPECT_FALSE(login.ok);
    EXPECT_EQ(login.text, "no such device");
    EXPECT_EQ(world.prefs.GetString(PD::kUdidPrefKey, "unset"), "");
    EXPECT_EQ(world.prefs.GetString(PD::kSecretPrefKey, "unset"), "");
    EXPECT_TRUE(Client()._ztAccount.empty());
}

TEST_F(SDKServiceThreadedTest, APlatformLoginTakesTheHeadAndOnlyTheGuestLoginForgetsTheDevice) {
    world.prefs.SetString(PD::kUdidPrefKey, "kept");
    server.Answer(std::string(PD::kLoginPath),
                  R"({"code":"0","content":{"ztAccount":"p-1","nikename":"Pat","head":"http://h/1.png"}})");
    const Outcome login = Await([this](ServiceCallback done) {
        // The callback is empty here. A stored id is answered at once, so the login can follow in
        // the same step and sends that id.
        Client().startRegister({});
        Client().loginWithPlatform("facebook", "fb-42", "Pat", "http://h/1.png", std::move(done));
    });
    EXPECT_TRUE(login.ok);
    EXPECT_EQ(Client()._ztAccount, "p-1");
    EXPECT_EQ(Client()._ztHeadUrl, "http://h/1.png");
    const auto request = Last(PD::kLoginPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(Field(*request, "ztUdid"), "kept");
    EXPECT_EQ(Field(*request, "platformType"), "facebook");
    EXPECT_EQ(Field(*request, "platformAccount"), "fb-42");

    test::LoopbackServer refusing;
    refusing.Answer(std::string(PD::kLoginPath), R"({"code":"2000","msg":"unknown"})");
    test::ServiceScene other(refusing.url());
    other.prefs.SetString(PD::kUdidPrefKey, "kept");
    SDKService& service = other.Add<SDKService>("SDKService");
    std::optional<Outcome> refused;
    service.loginWithPlatform("facebook", "fb-42", "Pat", "", [&refused](bool ok, const std::string& text) {
        refused = Outcome{ok, text};
    });
    ASSERT_TRUE(other.FramesUntil([&refused] { return refused.has_value(); }));
    EXPECT_FALSE(refused->ok);
    // The same code 2000 that clears the device after a guest login leaves it alone after a
    // platform login.
    EXPECT_EQ(other.prefs.GetString(PD::kUdidPrefKey), "kept");
}

// Replies of the wrong shape end in the operation's own failure text, never in a success.
TEST_F(SDKServiceThreadedTest, RepliesOfTheWrongShapeFailWithTheParseFailureText) {
    struct Case {
        const char* reply;
        // True for a reply that cannot be read, which must give the fixed text and a log line;
        // false for a readable refusal, whose msg is passed on.
        bool expectParseFailure;
        const char* text;
    };
    // The id 17 fails because it is a number and not text. The last reply has no code at all,
    // which counts as a refusal and not as success.
    const Case cases[] = {
        {"not json", true, "Zantusdk:注册手机json字符解析异常"},
        {"[1,2]", true, "Zantusdk:注册手机json字符解析异常"},
        {R"({"code":"0","content":"no object"})", true, "Zantusdk:注册手机json字符解析异常"},
        {R"({"code":"0","content":{"ztUdid":17}})", true, "Zantusdk:注册手机json字符解析异常"},
        {R"({"code":"17","msg":"busy"})", false, "busy"},
        {R"({"msg":"no code"})", false, "no code"},
    };
    for (const Case& c : cases) {
        test::LoopbackServer answering;
        answering.Answer(std::string(PD::kRegisterPath), c.reply);
        test::ServiceScene other(answering.url());
        SDKService& service = other.Add<SDKService>("SDKService");
        std::optional<Outcome> outcome;
        // The log is shared by all cases: without this, the parse failure line of the first four
        // would still be found for "busy", which must not have one.
        log.Clear();
        service.registerMobile([&outcome](bool ok, const std::string& text) { outcome = Outcome{ok, text}; });
        ASSERT_TRUE(other.FramesUntil([&outcome] { return outcome.has_value(); })) << c.reply;
        EXPECT_FALSE(outcome->ok) << c.reply;
        EXPECT_EQ(outcome->text, c.text) << c.reply;
        EXPECT_EQ(log.Text().find("Zantusdk:注册手机转换Json格式失败:") != std::string::npos, c.expectParseFailure)
            << c.reply << "\n"
            << log.Text();
        // A stored id would make a later startRegister skip registration, so a failure must leave
        // none behind.
        EXPECT_TRUE(other.prefs.GetString(PD::kUdidPrefKey).empty()) << c.reply;
    }
}

TEST_F(SDKServiceThreadedTest, ASuccessfulLoginReplyWithoutAnAccountLogsNobodyIn) {
    // The code says success in all three, so only the lack of a usable account can fail them. In
    // the last one content is a list, and the account inside it does not count.
    for (const char* reply : {R"({"code":"0","content":{"nikename":"x"}})", R"({"code":0,"content":{"ztAccount":""}})",
                              R"({"code":"0","content":[{"ztAccount":"a"}]})"}) {
        test::LoopbackServer answering;
        answering.Answer(std::string(PD::kLoginPath), reply);
        test::ServiceScene other(answering.url());
        SDKService& service = other.Add<SDKService>("SDKService");
        std::optional<Outcome> outcome;
        service.loginWithGuest([&outcome](bool ok, const std::string& text) { outcome = Outcome{ok, text}; });
        ASSERT_TRUE(other.FramesUntil([&outcome] { return outcome.has_value(); })) << reply;
        EXPECT_FALSE(outcome->ok) << reply;
        EXPECT_EQ(outcome->text, "Zantusdk:游客登录json字符解析异常") << reply;
        EXPECT_TRUE(service._ztAccount.empty()) << reply;
    }
}

TEST_F(SDKServiceThreadedTest, RankingCallsBeforeALoginSendNothingAndNeverCallBack) {
    bool called = false;
    // Callers must not wait for an answer before a login: the callback is dropped, and the log
    // line checked below is the sign to look for.
    Client().TotalRank([&called](bool, const std::string&) { called = true; }, "normal");
    Client().TodayRank([&called](bool, const std::string&) { called = true; }, "normal");
    Client().uploadRankInfo("me", 1, 3, "normal");
    for (int i = 0; i < 30; ++i) world.Frame();
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.received().empty());
    EXPECT_NE(log.Text().find("登录不成功，account不存在"), std::string::npos);
}

TEST_F(SDKServiceThreadedTest, TheRankingReplyReachesTheCallerWhole) {
    LogIn();
    const std::string reply =
        R"({"code":"0","msg":"fine","content":[{"ztUdid":"acc-9","rank":1,"userHead":2,"userName":"A","userScore":12.5}]})";
    server.Answer(std::string(PD::kTotalRankPath), reply);
    server.Answer(std::string(PD::kTodayRankPath), R"({"code":"5","msg":"closed"})");
    const Outcome total = Await([this](ServiceCallback done) { Client().TotalRank(std::move(done), "normal"); });
    EXPECT_TRUE(total.ok);
    // The text is the entire reply, code and msg included, so the caller has to parse it and find
    // content itself.
    EXPECT_EQ(total.text, reply);
    const auto request = Last(PD::kTotalRankPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(Field(*request, "ztUdid"), "acc-9");
    EXPECT_EQ(Field(*request, "rankName"), "normal");
    const Outcome today = Await([this](ServiceCallback done) { Client().TodayRank(std::move(done), "normal"); });
    EXPECT_FALSE(today.ok);
    EXPECT_EQ(today.text, "closed");
}

TEST_F(SDKServiceThreadedTest, AnUploadSendsTheAccountTheSecretAndTheScoreInGeneralFormat) {
    LogIn();
    server.Answer(std::string(PD::kUploadRankPath), R"({"code":"0"})");
    struct Case {
        const char* name;
        int head;
        float score;
        const char* sentScore;
    };
    // The first name holds the characters that separate form fields, the second is not ASCII; both
    // must arrive as one value. The scores are sent with up to seven significant digits:
    // 123456.789 has six before the point, which leaves one after it, so 123456.8.
    const Case cases[] = {{"a&b=c d", 1, 12.5f, "12.5"}, {"李", 3, 123456.789f, "123456.8"}};
    for (const Case& c : cases) {
        // Removes the success line of the previous upload, which would end the wait below at once.
        log.Clear();
        Client().uploadRankInfo(c.name, c.head, c.score, "normal");
        // uploadRankInfo is given no callback, so its success line in the log is what tells that
        // the upload is over.
        ASSERT_TRUE(world.FramesUntil([this] {
            return log.Text().find("Zantusdk:上传排行信息成功") != std::string::npos;
        })) << log.Text();
        const auto upload = Last(PD::kUploadRankPath);
        ASSERT_TRUE(upload);
        EXPECT_EQ(Field(*upload, "ztUdid"), "acc-9") << "the account, not the device id";
        EXPECT_EQ(Field(*upload, "userName"), c.name) << "one value whatever it holds";
        EXPECT_EQ(Field(*upload, "userHead"), std::to_string(c.head));
        EXPECT_EQ(Field(*upload, "userScore"), c.sentScore);
        EXPECT_EQ(Field(*upload, "secret"), "s3cr3t-value");
        EXPECT_EQ(log.Text().find("s3cr3t-value"), std::string::npos) << log.Text();
    }
}

TEST_F(SDKServiceThreadedTest, TheServerTimeIsTheContentAsText) {
    struct Case {
        const char* reply;
        bool ok;
        const char* text;
    };
    // Content may be a number or text: 1767225600 must come out as the same plain digits, with no
    // fraction or exponent, and text unchanged.
    const Case cases[] = {{R"({"code":0,"content":1767225600})", true, "1767225600"},
                          {R"({"code":"0","content":"2027-01-01 12:00"})", true, "2027-01-01 12:00"},
                          {R"({"code":"9","msg":"later"})", false, "later"},
                          {"", false, "获取服务器:json字符为空"}};
    for (const Case& c : cases) {
        test::LoopbackServer answering;
        answering.Answer(std::string(PD::kServerTimePath), c.reply);
        test::ServiceScene other(answering.url());
        SDKService& service = other.Add<SDKService>("SDKService");
        std::optional<Outcome> outcome;
        service.getServerTime([&outcome](bool ok, const std::string& text) { outcome = Outcome{ok, text}; });
        ASSERT_TRUE(other.FramesUntil([&outcome] { return outcome.has_value(); })) << c.reply;
        EXPECT_EQ(outcome->ok, c.ok) << c.reply;
        EXPECT_EQ(outcome->text, c.text) << c.reply;
    }
}

class SDKServiceUnreachableThreadedTest : public SDKServiceThreadedTest {
protected:
    SDKServiceUnreachableThreadedTest() : SDKServiceThreadedTest(test::UnreachableUrl()) {}
};

// Retries come on the 1.5-second tick: frames of half a second keep the test short.
TEST_F(SDKServiceUnreachableThreadedTest, RegistrationGivesUpAfterTwelveAttempts) {
    // At 0.5 a tick takes three frames, where the default 1/60 would take 90. Twelve ticks are 18
    // seconds of game time, but the ten-second limit behind Await counts real time, so the retries
    // fit inside it.
    const Outcome registration = Await([this](ServiceCallback done) { Client().registerMobile(std::move(done)); }, 0.5);
    EXPECT_FALSE(registration.ok);
    EXPECT_EQ(registration.text, "Zantusdk:注册手机网络异常");
    std::size_t attempts = 0;
    for (std::size_t at = log.Text().find("Zantusdk:注册手机=>"); at != std::string::npos;
         at = log.Text().find("Zantusdk:注册手机=>", at + 1)) {
        ++attempts;
    }
    EXPECT_EQ(attempts, 12u);
    EXPECT_EQ(Client().timeOutCount(), 0) << "reset when the limit is reached";
    EXPECT_NE(log.Text().find("网络异常(HttpPost_Dic)"), std::string::npos);
}

}  // namespace
}  // namespace zt
