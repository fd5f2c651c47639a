/*
 * Plays rewarded videos and interstitials through the two TouTiaoAds adapters in simulated time.
 * An adapter holds a loaded Pangle ad in rewardAd or fullScreenVideoAd; without one it turns to
 * the EngineAds fallback. Playing puts up a VideoCard, and closing that card sends the outcome to
 * the play callback and, for videos, to the event listeners as well. The networks have to be in
 * the scene before an adapter is made, and nothing loads or ends unless the test lets time pass.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsInterSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsVideoSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/EngineAds.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/PangleAdNetwork.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "engine/core/game_object.h"
#include "tests/sdk/facade/sdk_facade_fixture.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

// Timeline of a fresh adapter: the fallback's placements are ready after 1 s, the first Pangle
// load is asked for after 2 s and answered 1 s later.
class AdAdaptersTest : public ::testing::Test {
protected:
    AdAdaptersTest() { SetUpNetworks(services.scene); }
    // The facade sets both networks up before the adapters, and the interstitial adapter, made
    // before the video adapter, starts Pangle.
    static void SetUpNetworks(eng::Scene& scene) {
        scene.CreateObject("EngineAds").AddComponent<EngineAds>();
        scene.CreateObject("PangleAdNetwork").AddComponent<pangle::PangleAdNetwork>().Init({});
    }
    template <class Adapter>
    Adapter& Make(const char* name) {
        Adapter& adapter = services.scene.CreateObject(name).AddComponent<Adapter>();
        adapter.Initial({});
        return adapter;
    }
    // True if a card was up and is gone one frame later. False means either that no card was
    // showing or that it refused to close, so a test that expects a refusal first asserts that a
    // card is there.
    bool CloseCard() {
        VideoCard* card = VideoCard::Showing();
        if (!card) return false;
        card->Close();
        services.Frames(1);
        return VideoCard::Showing() == nullptr;
    }

    // Declared before services, so it is already capturing while the scene is built.
    eng::test::LogCapture log;
    testing::ServiceScene services{testing::ServiceScene::kNothingSelected};
};

TEST_F(AdAdaptersTest, AHeldRewardedVideoShowsRewardsOnCloseAndTheNextOneLoadsAfterwards) {
    TouTiaoAdsVideoSDKManager& ads = Make<TouTiaoAdsVideoSDKManager>("Video");
    std::vector<std::pair<VideoEventType, bool>> events;
    eng::Subscription listening = ads.AddListener([&](VideoEventType t, bool s) { events.emplace_back(t, s); });
    // 2 s until the load is asked for and 1 s for the answer make 3 s; the rest is margin. The
    // fallback became ready within that time too, yet a single loaded event is expected.
    services.Seconds(3.1f);
    ASSERT_TRUE(ads.rewardAd);
    EXPECT_EQ(events, (std::vector<std::pair<VideoEventType, bool>>{{VideoEventType::OnVideoLoaded, true}}));

    std::optional<bool> reward;
    ads.PlayVideo([&reward](bool r) { reward = r; });
    EXPECT_FALSE(ads.rewardAd) << "released as it shows";
    ASSERT_NE(VideoCard::Showing(), nullptr);
    EXPECT_EQ(events.back(), std::make_pair(VideoEventType::OnVideoPlay, true));
    services.Seconds(2);
    EXPECT_FALSE(CloseCard()) << "a rewarded video cannot be closed before its end";
    // The card has now been up for a little over 5.1 s, so the video has to end somewhere between
    // 2 s and that.
    services.Seconds(3.1f);
    EXPECT_TRUE(CloseCard());
    EXPECT_EQ(reward, std::optional<bool>(true));
    EXPECT_EQ(events.back(), std::make_pair(VideoEventType::OnVideoClose, true));
    EXPECT_FALSE(ads.rewardAd);
    // The 1 s answer time is enough here, as the 2 s wait applies to a fresh adapter's first load.
    services.Seconds(1.1f);
    EXPECT_TRUE(ads.rewardAd) << "the next ad loads after a close";
    EXPECT_EQ(events.back(), std::make_pair(VideoEventType::OnVideoLoaded, true));
}

TEST_F(AdAdaptersTest, OnlyTheLastPlayVideoCallbackHearsTheOutcome) {
    TouTiaoAdsVideoSDKManager& ads = Make<TouTiaoAdsVideoSDKManager>("Video");
    services.Seconds(3.1f);
    int first = 0, second = 0;
    ads.PlayVideo([&first](bool) { ++first; });
    ads.PlayVideo([&second](bool) { ++second; });
    // Watches up to three cards to the end, because the test leaves open whether the second
    // PlayVideo brings up a card of its own. For the same reason the second callback may be heard
    // more than once, while the first must stay silent.
    for (int i = 0; i < 3 && VideoCard::Showing(); ++i) {
        services.Seconds(6.1f);
        CloseCard();
    }
    EXPECT_EQ(first, 0);
    EXPECT_GE(second, 1);
}

TEST_F(AdAdaptersTest, TheFallbackRewardsOnlyAVideoWatchedToTheEnd) {
    struct Case {
        float closeAfter;
        bool rewarded;
    };
    // 3.5 s closes the card before the video has ended, 6.1 s after it.
    for (const Case c : {Case{3.5f, false}, Case{6.1f, true}}) {
        // Each case needs its own scene, so that the adapter's timeline starts at zero again.
        testing::ServiceScene fresh(testing::ServiceScene::kNothingSelected);
        SetUpNetworks(fresh.scene);
        TouTiaoAdsVideoSDKManager& ads = fresh.scene.CreateObject("Video").AddComponent<TouTiaoAdsVideoSDKManager>();
        ads.Initial({});
        // Past the fallback's 1 s but well before the 3 s at which a Pangle ad could arrive.
        fresh.Seconds(1.1f);
        std::optional<bool> reward, closeFlag;
        eng::Subscription listening = ads.AddListener([&](VideoEventType t, bool s) {
            if (t == VideoEventType::OnVideoClose) closeFlag = s;
        });
        ASSERT_TRUE(ads.VideoIsAvaliable()) << "the fallback is ready";
        ads.PlayVideo([&reward](bool r) { reward = r; });
        ASSERT_NE(VideoCard::Showing(), nullptr) << "no Pangle ad yet: the fallback plays";
        fresh.Seconds(c.closeAfter);
        // CloseCard is no use here, since it advances the fixture's scene and not this one. The
        // fallback's card accepts an early close, at the price of the reward.
        VideoCard::Showing()->Close();
        fresh.Frames(1);
        EXPECT_EQ(reward, std::optional<bool>(c.rewarded)) << c.closeAfter;
        EXPECT_EQ(closeFlag, std::optional<bool>(c.rewarded)) << c.closeAfter;
    }
}

TEST_F(AdAdaptersTest, AnInterstitialWithNothingReadyShowsNothingAndStartsALoad) {
    TouTiaoAdsInterSDKManager& ads = Make<TouTiaoAdsInterSDKManager>("Inter");
    std::vector<std::pair<InterEventType, bool>> events;
    eng::Subscription listening = ads.AddListener([&](InterEventType t, bool s) { events.emplace_back(t, s); });
    EXPECT_FALSE(ads.InterIsAvaliable());
    bool closed = false;
    ads.PlayInter([&closed](bool) { closed = true; });
    EXPECT_EQ(VideoCard::Showing(), nullptr);
    EXPECT_NE(std::find(log.lines().begin(), log.lines().end(), "请先插屏加载广告"), log.lines().end());
    // The fallback is ready after 1 s, so the loaded event arrives long before a Pangle answer
    // could.
    services.Seconds(1.1f);
    EXPECT_EQ(events, (std::vector<std::pair<InterEventType, bool>>{{InterEventType::OnInterLoaded, true}}));
    EXPECT_TRUE(ads.InterIsAvaliable());
    // The callback of a request that showed nothing is not called, not even with false, so callers
    // cannot wait for it.
    EXPECT_FALSE(closed);
}

TEST_F(AdAdaptersTest, AnInterstitialMayBeSkippedAndItsCloseAlwaysCallsBack) {
    TouTiaoAdsInterSDKManager& ads = Make<TouTiaoAdsInterSDKManager>("Inter");
    services.Seconds(3.1f);
    ASSERT_TRUE(ads.fullScreenVideoAd);
    std::optional<bool> closed;
    ads.PlayInter([&closed](bool c) { closed = c; });
    services.Seconds(3.1f);
    // Start-up and playing have logged lines too; after this the skip line can only come from the
    // close.
    log.Clear();
    EXPECT_TRUE(CloseCard()) << "skippable after 3 s";
    // Skipped, yet the flag is true: for an interstitial it does not tell whether the ad was
    // watched to its end, as it does for a video.
    EXPECT_EQ(closed, std::optional<bool>(true));
    EXPECT_NE(std::find(log.lines().begin(), log.lines().end(), "fullScreenVideoAd OnSkippedVideo"), log.lines().end())
        << log.Text();
}

}  // namespace
}  // namespace zt
