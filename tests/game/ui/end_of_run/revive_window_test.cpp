// The revive offer in the real game: offered once per run, counting down into the result window,
// its decline button coming after a while, the current role's death picture.
#include "game/ui/end_of_run/revive_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/end_of_run/game_over_ui.h"
#include "tests/game/ui/end_of_run/end_of_run_fixture.h"

namespace vs::testing {
namespace {

class ReviveWindowTest : public EndOfRunTest {};

// A missing part counts as not shown. The whole chain of parents is asked, so a button under a
// hidden parent is not shown either.
bool Shown(const eng::Behaviour* part) { return part && part->gameObject().activeInHierarchy(); }

TEST_F(ReviveWindowTest, TheFirstDeathOffersARevivalAndTheNextGoesStraightToTheResult) {
    ReviveUI* offer = DieAndWaitFor<ReviveUI>();
    ASSERT_NE(offer, nullptr) << "the first death of a run offers a revival";
    // Revives directly, without a video, since this fixture is used without ads. The window needs
    // its fade-out frames before it is off the stack.
    offer->Revive();
    game.Step(kFadeOutFrames);
    EXPECT_FALSE(OnStack(offer));
    EXPECT_EQ(gm->reviveTime(), 1);
    EXPECT_FALSE(gm->isDead());

    // The revival above has been used, so this second death must skip the offer; waiting for the
    // result window and finding no offer on top shows it.
    EXPECT_NE(DieAndWaitFor<GameOverUI>(), nullptr) << "a revived run ends in the result window";
    EXPECT_EQ(Top<ReviveUI>(), nullptr);
}

TEST_F(ReviveWindowTest, TheRingFillsAndTheDeclineButtonComesThenTheResultTakesOver) {
    ReviveUI* offer = DieAndWaitFor<ReviveUI>();
    ASSERT_NE(offer, nullptr);
    // The decline button has to come before the ring is full. Otherwise the steps below would
    // reach the result window first, and the second wait would be a negative number of frames.
    ASSERT_GT(offer->time, offer->showButonTime);
    EXPECT_FALSE(Shown(offer->cancelReviveButton.get()));
    EXPECT_EQ(offer->DefaultButton(), nullptr) << "Enter cannot press a button that is not there";
    EXPECT_EQ(offer->BackButton(), offer->cancelReviveButton.get());
    float fill = offer->progressImage->fillAmount;

    // The cast drops a part of a frame, so two frames are added to be surely past the moment the
    // button comes.
    game.Step(static_cast<int>(offer->showButonTime * kFramesPerSecond) + 2);
    EXPECT_TRUE(Shown(offer->cancelReviveButton.get()));
    EXPECT_EQ(offer->DefaultButton(), offer->cancelReviveButton.get());
    EXPECT_GT(offer->progressImage->fillAmount, fill);
    fill = offer->progressImage->fillAmount;
    // The ring shows the elapsed share of the whole time: 3 seconds of 10, say, would give 0.3.
    // The tolerance takes up the extra frames stepped above.
    EXPECT_NEAR(fill, offer->showButonTime / offer->time, 0.02f);

    // Only the rest of the countdown is stepped, as the first part has already run.
    game.Step(static_cast<int>((offer->time - offer->showButonTime) * kFramesPerSecond) + 2);
    EXPECT_NE(Top<GameOverUI>(), nullptr) << "a full ring hands over to the result window";
    EXPECT_FALSE(OnStack(offer));
    EXPECT_TRUE(gm->isDead()) << "the countdown itself revives no one";
}

TEST_F(ReviveWindowTest, DecliningOpensTheResultWindowAndTheVideoButtonWithoutAVideoDoesNothing) {
    ReviveUI* offer = DieAndWaitFor<ReviveUI>();
    ASSERT_NE(offer, nullptr);
    // Pressed at once, while the decline button is still hidden, so the offer can only stay or
    // wrongly pay a revival.
    Press(offer->videoReviveButton.get());
    EXPECT_EQ(Top<ReviveUI>(), offer) << "no video to watch: the offer stays";
    EXPECT_TRUE(gm->isDead());
    game.Step(static_cast<int>(offer->showButonTime * kFramesPerSecond) + 2);
    Press(offer->cancelReviveButton.get());
    EXPECT_NE(Top<GameOverUI>(), nullptr);
    EXPECT_EQ(gm->reviveTime(), 0);
}

TEST_F(ReviveWindowTest, ThePictureIsTheCurrentRolesDeathPicture) {
    // The role is chosen before the death, so that the offer opens with it. The picture is looked
    // up by the role's number, which is why the list must be as long as the role list.
    save->SetCurrentRole(3);
    ReviveUI* offer = DieAndWaitFor<ReviveUI>();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->deathIcon.size(), gm->roleConfig.data.size()) << "a picture per role";
    for (const auto& picture : offer->deathIcon) EXPECT_NE(picture, nullptr);
    EXPECT_EQ(offer->progressIcon->sprite, offer->deathIcon[save->currentRole()]);
}

}  // namespace
}  // namespace vs::testing
