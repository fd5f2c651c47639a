// Taking a try-out through the service layer's local rewarded video: watched to the end, the entry
// is taken (selected, marked, played like an owned one); skipped, lost, or with no video to show,
// nothing changes and the offer stays to be pressed again. Roles and ropes alike.
#include <gtest/gtest.h>

#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsVideoSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/EngineAds.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "tests/game/ui/end_of_run/ads_fixture.h"
#include "tests/game/ui/shop/shop_fixture.h"

namespace vs::testing {
namespace {

enum class Kind { Role, Rope };
// How the video ends: Watched closes the card once completed, Skipped as soon as it may be closed,
// Lost destroys it with no Close at all, and None leaves the ad objects out so that no card comes
// up.
enum class Video { Watched, Skipped, Lost, None };

struct TryoutCase {
    const char* name;
    Kind kind;
    Video video;
};

class TryoutVideoTest : public ShopTest, public ::testing::WithParamInterface<TryoutCase> {
protected:
    // The local network's rewarded video takes a real second to be ready.
    static constexpr int kVideoReadyFrames = 70;
    // Must not be 0, which ExpectTaken reads as the choice left unchanged.
    static constexpr int kOffered = 2;

    // The base fixture comes first, since the ad objects go into its scene. The manager is
    // initialised and handed to the facade before the wait; 70 frames are a little over the second
    // it needs. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ShopTest::SetUp();
        if (GetParam().video == Video::None) return;
        eng::Scene& scene = game.scene();
        scene.CreateObject("EngineAds").AddComponent<zt::EngineAds>();
        auto& video = scene.CreateObject("Video").AddComponent<zt::TouTiaoAdsVideoSDKManager>();
        video.Initial({});
        auto& facade = scene.CreateObject("SDKBinding").AddComponent<OfflineFacade>();
        facade.videoAdsManager = zt::AdapterRef<zt::IVideoAdsManager>(video, video);
        game.Step(kVideoReadyFrames);
        ASSERT_TRUE(facade.VideoIsAvaliable());
    }

    // Plays the case's video on the entry's try-out button; the entry is on offer, not yet taken.
    template <class Item>
    void PressTryout(Item& entry) {
        ASSERT_TRUE(entry.canTryout->activeSelf());
        Press(entry.tryoutButton.get());
        if (GetParam().video == Video::None) {
            EXPECT_EQ(zt::VideoCard::Showing(), nullptr);
            return;
        }
        zt::VideoCard* card = zt::VideoCard::Showing();
        ASSERT_NE(card, nullptr) << "the try-out button plays a video";
        EXPECT_FALSE(entry.isTryouting) << "nothing before the video ends";
        if (GetParam().video == Video::Lost) {
            // The card goes without being closed, so no reward may come of it. From here on card
            // points at a destroyed object and must not be used.
            game.scene().Destroy(&card->gameObject());
            game.Step(2);
            return;
        }
        const bool toTheEnd = GetParam().video == Video::Watched;
        // Stops at 600 frames, ten seconds, so a video that never gets there fails the checks
        // rather than hanging the test. For a real skip the card must become closable before it is
        // completed.
        for (int i = 0; i < 10 * 60 && !(toTheEnd ? card->completed() : card->closable()); ++i) game.Step();
        card->Close();
        game.Step(2);
    }

    // The caller passes the role's or the rope's values, read after PressTryout has returned, so
    // the same checks serve both kinds. Watched expects 2 in the save and on the character; the
    // other endings expect 0 and the offer still shown.
    template <class Item>
    void ExpectTaken(const Item& entry, int current, bool obtained, int shown) {
        const bool taken = GetParam().video == Video::Watched;
        EXPECT_EQ(entry.isTryouting, taken);
        EXPECT_EQ(entry.tryouting->activeSelf(), taken);
        EXPECT_EQ(entry.canTryout->activeSelf(), !taken) << "the offer stays";
        EXPECT_EQ(entry.frame->activeSelf(), taken);
        EXPECT_EQ(obtained, taken);
        EXPECT_EQ(current, taken ? kOffered : 0);
        EXPECT_EQ(shown, taken ? kOffered : 0);
        EXPECT_FALSE(entry.isPurchased) << "a try-out is not a purchase";
        // A video lost without an answer leaves the ad layer without one for a while.
        if (GetParam().video != Video::Skipped) return;
        // Reached after a skip alone: the wait lets the next video get ready, and the press then
        // shows that the offer still works.
        game.Step(kVideoReadyFrames);
        Press(entry.tryoutButton.get());
        EXPECT_NE(zt::VideoCard::Showing(), nullptr) << "the button plays again";
    }
};

TEST_P(TryoutVideoTest, AVideoWatchedToItsEndTakesTheTryoutAndNothingElseDoes) {
    ShopUI* shop = Build();
    ASSERT_NE(shop, nullptr);
    // Both kinds are on offer though one is pressed, so that a reward given to the wrong kind
    // shows in the other's flag.
    ShopTryout::tryoutRole = *shop->shopRoleConfig.GetItemByID(kOffered);
    ShopTryout::tryoutRope = *shop->shopRopeConfig.GetItemByID(kOffered);
    game.Step(kShopSettleFrames);
    if (GetParam().kind == Kind::Role) {
        ShopRoleItem* role = Role(*shop, kOffered);
        ASSERT_NE(role, nullptr);
        PressTryout(*role);
        ExpectTaken(*role, save->currentRole(), ShopTryout::tryoutRoleObtained, gm->roleItem()->id);
        EXPECT_FALSE(ShopTryout::tryoutRopeObtained) << "the rope's offer is its own";
    } else {
        ShopRopeItem* rope = Rope(*shop, kOffered);
        ASSERT_NE(rope, nullptr);
        PressTryout(*rope);
        ExpectTaken(*rope, save->currentRope(), ShopTryout::tryoutRopeObtained, gm->ropeItem()->id);
        EXPECT_FALSE(ShopTryout::tryoutRoleObtained) << "the role's offer is its own";
    }
    // Holds for a watched video too: the entry tried out becomes the current choice without
    // entering the save as owned.
    EXPECT_FALSE(save->GetRole(kOffered) || save->GetRope(kOffered));
}

INSTANTIATE_TEST_SUITE_P(Table, TryoutVideoTest,
                         ::testing::Values(TryoutCase{"RoleWatched", Kind::Role, Video::Watched},
                                           TryoutCase{"RoleSkipped", Kind::Role, Video::Skipped},
                                           TryoutCase{"RoleLost", Kind::Role, Video::Lost},
                                           TryoutCase{"RoleWithoutVideo", Kind::Role, Video::None},
                                           TryoutCase{"RopeWatched", Kind::Rope, Video::Watched},
                                           TryoutCase{"RopeSkipped", Kind::Rope, Video::Skipped},
                                           TryoutCase{"RopeLost", Kind::Rope, Video::Lost},
                                           TryoutCase{"RopeWithoutVideo", Kind::Rope, Video::None}),
                         [](const ::testing::TestParamInfo<TryoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vs::testing
