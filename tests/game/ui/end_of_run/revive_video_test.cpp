// The revive offer's video through the local ad networks: the ring holds while the video is on
// screen, and a video that fails to show or whose card goes without a result gives the offer back.
#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/end_of_run/revive_ui.h"
#include "tests/game/ui/end_of_run/ads_fixture.h"

namespace vs::testing {
namespace {

class ReviveVideoTest : public EndOfRunWithAdsTest {
protected:
    void SetUp() override {
        EndOfRunWithAdsTest::SetUp();
        offer = DieAndWaitFor<ReviveUI>();
        ASSERT_NE(offer, nullptr);
    }
    float fill() const { return offer->progressImage->fillAmount; }
    bool cancelShown() const { return offer->cancelReviveButton->gameObject().activeInHierarchy(); }

    // The video went wrong before the decline button came: the ring moves on, the decline button
    // comes in its time, and another video may be watched.
    void ExpectTheOfferGoesOn() {
        const float before = fill();
        game.Step(static_cast<int>(offer->showButonTime * kFramesPerSecond) + 2);
        EXPECT_GT(fill(), before) << "the ring moves again";
        EXPECT_TRUE(cancelShown()) << "the decline button comes";
        EXPECT_TRUE(gm->isDead());
        ASSERT_TRUE(facade->VideoIsAvaliable()) << "the fallback is ready";
        Press(offer->videoReviveButton.get());
        EXPECT_NE(zt::VideoCard::Showing(), nullptr) << "the video button plays again";
    }

    ReviveUI* offer = nullptr;
};

TEST_F(ReviveVideoTest, AVideoWhoseCardCannotShowGivesTheOfferBack) {
    // Without resources the card finds no template: the Pangle stand-in reports an error and no close.
    eng::Resources* resources = game.scene().Service<eng::Resources>();
    game.scene().Provide<eng::Resources>(nullptr);
    offer->VideoReviveButtonOnClick();
    game.scene().Provide(resources);
    ASSERT_EQ(zt::VideoCard::Showing(), nullptr);
    EXPECT_FALSE(cancelShown());
    ExpectTheOfferGoesOn();
}

TEST_F(ReviveVideoTest, AVideoOnScreenHoldsTheRingAndOneWhoseCardGoesWithoutAResultGivesTheOfferBack) {
    Press(offer->videoReviveButton.get());
    zt::VideoCard* card = zt::VideoCard::Showing();
    ASSERT_NE(card, nullptr);
    const float held = fill();
    game.Step(kFramesPerSecond);
    EXPECT_EQ(fill(), held) << "the ring waits for the video";
    EXPECT_FALSE(cancelShown());

    game.scene().Destroy(&card->gameObject());
    game.Step();
    ASSERT_EQ(zt::VideoCard::Showing(), nullptr);
    ExpectTheOfferGoesOn();
    EXPECT_EQ(gm->reviveTime(), 0) << "a lost video pays nothing";
}

}  // namespace
}  // namespace vs::testing
