// An ad's card over the windows that end a run takes the keyboard alone: Esc and Enter press
// nothing under it, and close the card itself once it may be closed.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/button.h"
#include "game/ui/end_of_run/game_over_ui.h"
#include "game/ui/end_of_run/revive_ui.h"
#include "tests/game/ui/end_of_run/ads_fixture.h"

namespace vs::testing {
namespace {

constexpr int kKeys[] = {SDLK_ESCAPE, SDLK_RETURN, SDLK_KP_ENTER};

class KeysUnderAnAdTest : public EndOfRunWithAdsTest {
protected:
    // Every key, while the card may not yet be closed: the window under it stays as it was.
    template <class Window>
    void ExpectKeysMissTheWindowUnderTheCard() {
        ASSERT_NE(zt::VideoCard::Showing(), nullptr);
        ASSERT_FALSE(zt::VideoCard::Showing()->closable());
        const Window* window = Top<Window>();
        for (const int key : kKeys) {
            PressKey(key);
            EXPECT_EQ(Top<Window>(), window) << "key " << key;
            EXPECT_TRUE(gm->isDead()) << "key " << key;
            EXPECT_NE(zt::VideoCard::Showing(), nullptr) << "key " << key;
        }
    }
};

TEST_F(KeysUnderAnAdTest, DuringAReviveVideoTheOfferStaysAndEscClosesTheWatchedVideoIntoTheRevival) {
    ReviveUI* offer = DieAndWaitFor<ReviveUI>();
    ASSERT_NE(offer, nullptr);
    game.Step(static_cast<int>(offer->showButonTime * kFramesPerSecond) + 2);
    ASSERT_TRUE(offer->cancelReviveButton->gameObject().activeInHierarchy()) << "Esc and Enter would decline now";
    Press(offer->videoReviveButton.get());

    ExpectKeysMissTheWindowUnderTheCard<ReviveUI>();
    WatchUntilClosable();
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(zt::VideoCard::Showing(), nullptr) << "the key closes the card once it may";
    EXPECT_FALSE(gm->isDead()) << "a closed Pangle video pays the revival";
    EXPECT_EQ(gm->reviveTime(), 1);
    EXPECT_EQ(Top<GameOverUI>(), nullptr);
}

TEST_F(KeysUnderAnAdTest, DuringAnInterstitialTheResultStaysAndEnterSkipsTheInterstitial) {
    ReviveUI* offer = DieAndWaitFor<ReviveUI>();
    ASSERT_NE(offer, nullptr);
    game.Step(static_cast<int>(offer->showButonTime * kFramesPerSecond) + 2);
    Press(offer->cancelReviveButton.get());
    GameOverUI* result = Top<GameOverUI>();
    ASSERT_NE(result, nullptr);
    std::optional<bool> watched;
    ASSERT_NE(zt::VideoCard::Show(game.scene(), zt::pangle::PangleAdNetwork::kFullScreenCard,
                                  [&watched](bool completed) { watched = completed; }),
              nullptr);

    ExpectKeysMissTheWindowUnderTheCard<GameOverUI>();
    WatchUntilClosable();
    PressKey(SDLK_RETURN);
    EXPECT_EQ(watched, std::optional<bool>(false)) << "closable before its end: Enter skips it";
    EXPECT_EQ(Top<GameOverUI>(), result) << "the result waits for its own buttons";
    EXPECT_TRUE(gm->isDead());
}

}  // namespace
}  // namespace vs::testing
