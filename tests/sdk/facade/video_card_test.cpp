/*
 * Shows the video card in a scene without the rest of the game and closes it through code instead
 * of a tap. A table of timings and closing moments checks when Close is obeyed and whether the
 * callback hears true or false. Two more tests cover a paused game and a missing template.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.h"
#include "tests/sdk/facade/sdk_facade_fixture.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

TEST(VideoCardTest, ClosingCountsAsWatchedOnlyAfterTheCountdownAndOnlyOnceAllowed) {
    struct Case {
        const char* name;
        VideoCardTiming timing;
        float closeAt;
        bool closes;
        bool completed;
    };
    // In {5, 3, false} the countdown lasts 5 seconds and closing is allowed from 3, so 2.5 is
    // refused, 3.5 is a skip and 5.1 is watched. In {2, 9, false} the end of the countdown allows
    // closing at 2.1 without waiting for 9.
    const Case cases[] = {
        {"too early", {5, 3, false}, 2.5f, false, false},
        {"skipped", {5, 3, false}, 3.5f, true, false},
        {"watched", {5, 3, false}, 5.1f, true, true},
        {"rewarded, at the end", {5, 5, true}, 5.1f, true, true},
        {"rewarded, before it", {5, 5, true}, 4.5f, false, false},
        {"closable later than its end", {2, 9, false}, 2.1f, true, true},
    };
    for (const Case& c : cases) {
        eng::test::LogCapture log;
        // A fresh scene per case, because a refused Close leaves its card up.
        testing::ServiceScene services(testing::ServiceScene::kNothingSelected);
        std::optional<bool> result;
        VideoCard* card = VideoCard::Show(services.scene, c.timing, [&result](bool completed) { result = completed; });
        ASSERT_NE(card, nullptr) << c.name;
        EXPECT_EQ(VideoCard::Showing(), card);
        services.Seconds(c.closeAt);
        card->Close();
        services.Frames(1);
        EXPECT_EQ(result.has_value(), c.closes) << c.name;
        if (c.closes) {
            EXPECT_EQ(*result, c.completed) << c.name;
            EXPECT_EQ(VideoCard::Showing(), nullptr) << c.name;
        }
    }
}

TEST(VideoCardTest, ItCountsDownInRealTimeWhileTheGameIsPaused) {
    eng::test::LogCapture log;
    testing::ServiceScene services(testing::ServiceScene::kNothingSelected);
    services.time.SetTimeScale(0);
    VideoCard* card = VideoCard::Show(services.scene, {3, 3, true}, {});
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->CloseButtonScreenPoint());
    // 186 frames of a sixtieth of a second, just past the 3-second countdown although scaled time
    // stands still.
    services.Seconds(3.1f);
    EXPECT_TRUE(card->closable());
    EXPECT_TRUE(card->CloseButtonScreenPoint()) << "the close button shows";
}

TEST(VideoCardTest, WithoutItsTemplateNothingShowsAndTheCallerLearnsItAtOnce) {
    eng::test::LogCapture log;
    testing::ServiceScene services(testing::ServiceScene::kNothingSelected);
    eng::test::TempFolder empty;
    eng::Resources bare({empty.path()});
    // Takes the place of the fixture's resources, so the card's template cannot be found.
    services.scene.Provide(&bare);
    EXPECT_EQ(VideoCard::Show(services.scene, {}, {}), nullptr);
    EXPECT_FALSE(log.lines().empty());
}

}  // namespace
}  // namespace zt
