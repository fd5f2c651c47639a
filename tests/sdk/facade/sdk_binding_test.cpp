/*
 * Brings up SDKBinding in a small service scene and checks what it does alone and what it hands on
 * to adapters. Calls go out through the adapter references and through analysticSDKDic, which the
 * tests fill with recording fakes; adapter events come back through the handlers to listeners and
 * the log. The configuration and the server address are fixed when the fixture is constructed, so
 * a different start-up takes a derived fixture. Activate has to come before fakes are put in, as
 * it creates the facade that holds them.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKBinding.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/SDKRateUs.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/SDKService.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Thread/UFThreadLoom.h"
#include "engine/core/game_object.h"
#include "tests/sdk/facade/sdk_facade_fixture.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

// Records what the facade fans out to it, and into a journal shared with other adapters, under
// its object's name.
class RecordingAnalystic : public eng::Behaviour, public IAnalysticManager {
public:
    void Initial(const SDKUnitInfo&) override {}
    void BuyItem(std::string_view item, int, double) override { Record("buy " + std::string(item)); }
    void UseItem(std::string_view item, int, double) override { Record("use " + std::string(item)); }
    void BonusCount(int, int) override { Record("bonus"); }
    void PlayerLevel(int) override { Record("level"); }
    void StartLevel(std::string_view name) override { Record("start " + std::string(name)); }
    void FinishLevel(std::string_view name) override { Record("finish " + std::string(name)); }
    void FailLevel(std::string_view name) override { Record("fail " + std::string(name)); }
    void OpenPage(std::string_view name) override { Record("page " + std::string(name)); }
    void EventCount(std::string_view id) override { Record("event " + std::string(id)); }
    // The three EventCount overloads record the same text, so label and values cannot be told
    // apart in calls.
    void EventCount(std::string_view id, std::string_view) override { Record("event " + std::string(id)); }
    void EventCount(std::string_view id, const EventValues&) override { Record("event " + std::string(id)); }
    std::vector<std::string> calls;
    // Not owned. While it is null, calls are kept only in the recorder's own list; once set, the
    // vector has to live for as long as calls can arrive.
    std::vector<std::string>* journal = nullptr;

private:
    void Record(std::string call) {
        // Has to come before the push below, which moves call away.
        if (journal) journal->push_back(gameObject().name() + ": " + call);
        calls.push_back(std::move(call));
    }
};

// An adapter that is present but has nothing to show, which tells the case of no banner apart from
// the case of no adapter. shown counts the ShowBanner calls that get through to it.
class NoBannerToShow : public eng::Behaviour, public IBannerAdsManager {
public:
    void Initial(const SDKUnitInfo&, int) override {}
    void ShowBanner() override { ++shown; }
    void HideBanner() override {}
    bool BannerIsShowing() const override { return false; }
    bool BannerIsAvaliable() const override { return false; }
    int shown = 0;
};

class SDKBindingTest : public ::testing::Test {
protected:
    explicit SDKBindingTest(std::string_view config = testing::ServiceScene::kNothingSelected,
                            std::string_view serverUrl = testing::ServiceScene::kRefusingServer)
        : services(config, serverUrl) {}

    SDKBinding& Activate(const char* name = "SDKBinding") {
        eng::GameObject& object = services.scene.CreateObject(name);
        // The component is added while the object is off, so the facade comes up in
        // SetActive(true) and not halfway through AddComponent.
        object.SetActive(false);
        SDKBinding& facade = object.AddComponent<SDKBinding>();
        object.SetActive(true);
        return facade;
    }
    template <class T>
    T& Fake(const char* name) {
        return services.scene.CreateObject(name).AddComponent<T>();
    }

    eng::test::LogCapture log;
    testing::ServiceScene services;
};

TEST_F(SDKBindingTest, WithNothingSelectedEveryAdapterCallAnswersFalseAndTheCommonServicesStillStart) {
    SDKBinding& facade = Activate();
    EXPECT_EQ(SDKBinding::existing(), &facade);
    EXPECT_TRUE(SDKBinding::alreadyInitial());
    // No frame has run yet, so the common services have to be created during activation itself.
    // Code that runs right after it may rely on them.
    EXPECT_NE(UFThreadLoom::existing(), nullptr);
    EXPECT_NE(SDKService::existing(), nullptr);
    EXPECT_NE(SDKRateUs::existing(), nullptr);

    bool called = false;
    const auto callback = [&called](bool) { called = true; };
    // Wraps each facade call in a function without arguments, so that one loop can check them all
    // and name the one that fails. A new call that depends on an adapter needs a row here to be
    // covered.
    const struct {
        const char* name;
        std::function<bool()> call;
    } operations[] = {
        {"PlayVideo", [&] { return facade.PlayVideo(callback); }},
        {"PlayVideo args", [&] { return facade.PlayVideo(callback, "revive"); }},
        {"VideoIsAvaliable", [&] { return facade.VideoIsAvaliable(); }},
        {"PlayInter", [&] { return facade.PlayInter(callback); }},
        {"PlayInter args", [&] { return facade.PlayInter(callback, "result"); }},
        {"InterIsAvaliable", [&] { return facade.InterIsAvaliable(); }},
        {"ShowBanner", [&] { return facade.ShowBanner(); }},
        {"BannerIsAvaliable", [&] { return facade.BannerIsAvaliable(); }},
        {"BannerIsShowing", [&] { return facade.BannerIsShowing(); }},
        {"Share", [&] { return facade.Share(ShareContentType::ScreenShot, callback); }},
        {"ShowFeedback", [&] { return facade.ShowFeedback(); }},
        {"GetUnreadCount", [&] { return facade.GetUnreadCount([&called](int) { called = true; }); }},
        {"ShowLeaderBoard", [&] { return facade.ShowLeaderBoard(); }},
        {"SubmitScores", [&] { return facade.SubmitScores("board", 12); }},
        {"isNotchScreen", [&] { return facade.isNotchScreen(); }},
        {"Analystic_BuyItem", [&] { return facade.Analystic_BuyItem("role", 1, 2.5); }},
        {"Analystic_UseItem", [&] { return facade.Analystic_UseItem("role", 1, 2.5); }},
        {"Analystic_BonusCount", [&] { return facade.Analystic_BonusCount(10, 1); }},
        {"Analystic_PlayerLevel", [&] { return facade.Analystic_PlayerLevel(3); }},
        {"Analystic_StartLevel", [&] { return facade.Analystic_StartLevel("普通模式"); }},
        {"Analystic_FinishLevel", [&] { return facade.Analystic_FinishLevel("普通模式"); }},
        {"Analystic_FailLevel", [&] { return facade.Analystic_FailLevel("普通模式"); }},
        {"Analystic_OpenPage", [&] { return facade.Analystic_OpenPage("Main"); }},
        {"Analystic_EventCount", [&] { return facade.Analystic_EventCount("id"); }},
        {"Analystic_EventCount label", [&] { return facade.Analystic_EventCount("id", "label"); }},
        {"Analystic_EventCount values",
         [&] {
             return facade.Analystic_EventCount("id", EventValues{{"n", std::int64_t{3}}});
         }},
    };
    for (const auto& operation : operations) EXPECT_FALSE(operation.call()) << operation.name;
    // Stands outside the table because no answer is checked; it only has to get through without an
    // adapter.
    facade.HideBanner();
    // Gives a callback that was put off to a later frame the time to arrive before the check.
    services.Seconds(1);
    EXPECT_FALSE(called) << "nothing forwarded, nothing called back";
}

TEST_F(SDKBindingTest, ASecondServiceObjectRemovesItselfAndTheFirstStays) {
    SDKBinding& first = Activate();
    Activate("SDKBinding again");
    // The second object is looked for after a full frame, which leaves it time to be removed.
    services.Frames(1);
    EXPECT_EQ(SDKBinding::existing(), &first);
    EXPECT_EQ(services.scene.Find("SDKBinding again"), nullptr);
    int loops = 0;
    // Each match adds 1. A second facade that ran the common set-up before leaving would have left
    // another UFThreadLoom behind.
    for (const auto& object : services.scene.objects()) loops += object->name() == "UFThreadLoom";
    EXPECT_EQ(loops, 1) << "not initialised twice";
}

TEST_F(SDKBindingTest, AnalyticsGoToEveryAdapterInKeyOrder) {
    SDKBinding& facade = Activate();
    RecordingAnalystic& b = Fake<RecordingAnalystic>("B");
    RecordingAnalystic& a = Fake<RecordingAnalystic>("A");
    facade.analysticSDKDic.insert_or_assign("Zeta", AdapterRef<IAnalysticManager>(b, b));
    facade.analysticSDKDic.insert_or_assign("Alpha", AdapterRef<IAnalysticManager>(a, a));
    std::vector<std::string> order;
    // One shared journal shows the order between the adapters, which their separate calls lists
    // cannot. It also shows that the first call reaches both before the second one starts.
    a.journal = b.journal = &order;
    EXPECT_TRUE(facade.Analystic_FinishLevel("匹配模式"));
    EXPECT_TRUE(facade.Analystic_BuyItem("rope", 1, 100));
    // B was made and added first: only the order of the keys puts A first.
    EXPECT_EQ(order,
              (std::vector<std::string>{"A: finish 匹配模式", "B: finish 匹配模式", "A: buy rope", "B: buy rope"}));
}

TEST_F(SDKBindingTest, ShowBannerNeedsABannerToShowNotJustAnAdapter) {
    SDKBinding& facade = Activate();
    NoBannerToShow& banner = Fake<NoBannerToShow>("Banner");
    facade.bannerAdsManager = AdapterRef<IBannerAdsManager>(banner, banner);
    // The same answer as with no adapter at all, but here the adapter is asked whether a banner is
    // available and ShowBanner is then not passed on.
    EXPECT_FALSE(facade.ShowBanner());
    EXPECT_EQ(banner.shown, 0);
}

TEST_F(SDKBindingTest, AdapterEventsReachTheFacadesListenersAndTheLog) {
    SDKBinding& facade = Activate();
    std::vector<std::pair<VideoEventType, bool>> heard;
    eng::Subscription listening =
        facade.onVideoEvent.Listen([&](VideoEventType t, bool s) { heard.emplace_back(t, s); });
    // Drops the start-up lines, since the log is compared as a whole below.
    log.Clear();
    // The handlers are called directly, in the way an adapter would report. Only the video event
    // has a listener here; the other two are seen through the log alone.
    facade.VideoEventHandler(VideoEventType::OnVideoClose, true);
    facade.InterEventHandler(InterEventType::OnInterLoaded, false);
    facade.BannerEventHandler(BannerEventType::OnBannerShow, false);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(VideoEventType::OnVideoClose, true));
    // A line is the event's name, two spaces and True or False with a capital letter.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"OnVideoClose  True", "OnInterLoaded  False", "OnBannerShow  False"}));
}

TEST_F(SDKBindingTest, QueuedActionsRunNextFrameInOrderAndTheExtraSettingsComeAfterTwoSeconds) {
    SDKBinding& facade = Activate();
    std::vector<int> ran;
    facade.QueueAction([&] { ran.push_back(1); });
    // The action queued from inside runs in the same frame, as the facade empties its queue
    // completely. This differs from UFThreadLoom, where a callback queued during a batch waits for
    // the next frame, so an action that keeps queueing itself would never let the frame end.
    facade.QueueAction([&] {
        ran.push_back(2);
        facade.QueueAction([&] { ran.push_back(3); });
    });
    EXPECT_TRUE(ran.empty());
    services.Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "until the queue is empty";
    // One frame and 1.9 s stay below the 2 s mark; the 0.2 s that follow cross it. Until then
    // additionData is empty, so callers have to test it before use.
    services.Seconds(1.9f);
    EXPECT_FALSE(facade.additionData());
    services.Seconds(0.2f);
    ASSERT_TRUE(facade.additionData());
    // The default server address refuses requests, and the data is there all the same, with
    // verifyMode false and interCount 0.
    EXPECT_FALSE(facade.additionData()->verifyMode);
    EXPECT_EQ(facade.additionData()->interCount, 0);
}

TEST_F(SDKBindingTest, TheFirstDayIsNewAndSendsTheRegistrationEventOnceLaterDaysAreNot) {
    SDKBinding& facade = Activate();
    RecordingAnalystic& analytics = Fake<RecordingAnalystic>("Analytics");
    facade.analysticSDKDic.insert_or_assign("Umeng", AdapterRef<IAnalysticManager>(analytics, analytics));
    EXPECT_TRUE(facade.checkNewUser());
    // Asking again on the first day still answers true, but must not send the event a second time.
    EXPECT_TRUE(facade.checkNewUser());
    EXPECT_EQ(analytics.calls, std::vector<std::string>{"event um_user_register"});
    EXPECT_TRUE(services.SavedToDisk("ZTNewUser")) << "the first day outlives this session";
    // Replaces the saved first day with another one. The same facade then answers false, so the
    // answer is worked out from the saved value at each call and not remembered.
    services.prefs.SetString("ZTNewUser", "20260101");
    EXPECT_FALSE(facade.checkNewUser());
}

// A plain test without the fixture, because each round needs a scene of its own and one of them
// unloads it.
TEST(SDKBindingReview, OpensTheStorePageAndRecordsNothingWithoutACallbackAlsoAfterASceneLoad) {
    for (const bool sceneLoaded : {false, true}) {
        SCOPED_TRACE(sceneLoaded ? "after a scene load" : "in the start-up scene");
        testing::ServiceScene services(testing::ServiceScene::kNothingSelected);
        eng::GameObject& object = services.scene.CreateObject("SDKBinding");
        SDKBinding& facade = object.AddComponent<SDKBinding>();
        // The facade is used right after this, so its object has to have been made persistent
        // during start-up; otherwise the reference would dangle.
        if (sceneLoaded) services.scene.UnloadNonPersistent();
        EXPECT_TRUE(facade.Review());
        EXPECT_EQ(services.platform.lastOpenedUrl(),
                  "https://play.google.com/store/apps/details?id=com.zantu.vineswing");
        // Opening the page alone does not count as a review, so the game may ask again.
        EXPECT_FALSE(facade.AlreadyReview());
        // ReviewInApp also answers true without a callback.
        EXPECT_TRUE(facade.ReviewInApp());
    }
}

class SDKBindingOfflineTest : public SDKBindingTest {
protected:
    SDKBindingOfflineTest() : SDKBindingTest(testing::ServiceScene::kNothingSelected, "") {}
};

// The start the game makes without --server: past the registration's retry tick and the extra
// settings, and through a run's score upload, the one line is all.
TEST_F(SDKBindingOfflineTest, AStartWithoutAServerAddressSendsNothingAndLogsOneLine) {
    SDKBinding& facade = Activate();
    // Longer than the 1.5 s after which the retry queue drains and the 2 s before the extra
    // settings, so both have had their turn.
    services.Seconds(3);
    facade.uploadScore("me", 1, 120);
    services.Seconds(1);
    // Requests of the tests before, refused late, may still report here; they name their address.
    std::vector<std::string> lines;
    // Lines that name the refusing address are left out. What remains is compared exactly, so one
    // more line from this start fails the test.
    for (const std::string& line : log.lines()) {
        if (line.find(testing::ServiceScene::kRefusingServer) == std::string::npos) lines.push_back(line);
    }
    EXPECT_EQ(lines, std::vector<std::string>{std::string(ParamsDefine::kOfflineLine)}) << log.Text();
    // The service object exists offline as well, so callers need no separate check for that mode.
    EXPECT_NE(SDKService::existing(), nullptr);
}

class SDKBindingWithAdaptersTest : public SDKBindingTest {
protected:
    // The configuration selects Umeng and the video formats, so activation creates real adapters
    // and no fakes are put in.
    SDKBindingWithAdaptersTest() : SDKBindingTest(testing::ServiceScene::kUmengAndVideos) {}
};

TEST_F(SDKBindingWithAdaptersTest, TheConfiguredAdaptersAreCreatedAndAVideoRequestIsForwardedBeforeAnyAdLoaded) {
    SDKBinding& facade = Activate();
    EXPECT_TRUE(facade.videoAdsManager);
    EXPECT_TRUE(facade.interAdsManager);
    EXPECT_FALSE(facade.bannerAdsManager) << "switched off in the file";
    ASSERT_EQ(facade.analysticSDKDic.count("Umeng"), 1u);
    EXPECT_FALSE(facade.VideoIsAvaliable()) << "nothing loaded yet";
    bool rewarded = true;
    // Right after VideoIsAvaliable answered false, PlayVideo answers true: its result says that an
    // adapter took the request, not that a video is showing. Code that needs a video to be ready
    // has to ask VideoIsAvaliable first.
    EXPECT_TRUE(facade.PlayVideo([&rewarded](bool r) { rewarded = r; })) << "forwarded: the adapter decides";
    // With Umeng in the dictionary this is true, where the same call without adapters answers
    // false.
    EXPECT_TRUE(facade.Analystic_OpenPage("Main"));
}

}  // namespace
}  // namespace zt
