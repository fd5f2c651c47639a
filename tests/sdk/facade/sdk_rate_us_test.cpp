/*
 * Drives the rating component by hand: Review opens the store page, and the focus events that
 * follow decide whether the player counts as having rated. The time away is read from a clock the
 * fixture moves, so the tests need not wait. Fourteen seconds away is enough and thirteen is not.
 * A counted rating is kept in the preferences, and a later Review then leaves its callback
 * uncalled.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/SDKRateUs.h"

#include <gtest/gtest.h>

#include <optional>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKAdditionData.h"
#include "engine/core/game_object.h"
#include "tests/sdk/facade/sdk_facade_fixture.h"

namespace zt {
namespace {

class SDKRateUsTest : public ::testing::Test {
protected:
    SDKRateUsTest() : rating(services.scene.CreateObject("SDKRateUs").AddComponent<SDKRateUs>()) {
        rating.now = [this] { return clock; };
    }
    // Leaves the game for the store and comes back after that many seconds.
    void AwayFor(std::int64_t seconds) {
        rating.OnApplicationFocus(false);
        clock += seconds;
        rating.OnApplicationFocus(true);
    }

    // The scene comes first because rating refers to a component that lives in it.
    testing::ServiceScene services{testing::ServiceScene::kNothingSelected};
    SDKRateUs& rating;
    std::int64_t clock = 1798761600;
};

TEST_F(SDKRateUsTest, AReturnAfterFourteenSecondsCountsAsRatedAndIsKept) {
    std::optional<bool> rated;
    rating.Review([&rated](bool r) { rated = r; });
    EXPECT_EQ(services.platform.lastOpenedUrl(), "https://play.google.com/store/apps/details?id=com.zantu.vineswing");
    AwayFor(14);
    EXPECT_EQ(rated, std::optional<bool>(true));
    EXPECT_TRUE(SDKAdditionData::AlreadyReview(services.prefs));
    EXPECT_TRUE(services.SavedToDisk("_ZANTU_RATE_US_"));
    // Cleared so that a second call of the callback would be noticed.
    rated.reset();
    rating.Review([&rated](bool r) { rated = r; });
    AwayFor(100);
    EXPECT_FALSE(rated) << "once rated, leaving and returning do nothing";
}

TEST_F(SDKRateUsTest, AQuickReturnIsNotARatingAndTheNextReviewStartsOver) {
    std::optional<bool> rated;
    rating.Review([&rated](bool r) { rated = r; });
    AwayFor(13);
    EXPECT_EQ(rated, std::optional<bool>(false));
    EXPECT_FALSE(SDKAdditionData::AlreadyReview(services.prefs));
    rated.reset();
    AwayFor(20);
    EXPECT_FALSE(rated) << "the callback went with the first return";
    rating.Review([&rated](bool r) { rated = r; });
    AwayFor(20);
    EXPECT_EQ(rated, std::optional<bool>(true));
}

TEST_F(SDKRateUsTest, AReturnWithoutHavingLeftIsNotARating) {
    std::optional<bool> rated;
    rating.Review([&rated](bool r) { rated = r; });
    // Sixty seconds would be plenty if time ran from Review. It does not count here because focus
    // was not lost first.
    clock += 60;
    rating.OnApplicationFocus(true);
    EXPECT_EQ(rated, std::optional<bool>(false));
}

}  // namespace
}  // namespace zt
