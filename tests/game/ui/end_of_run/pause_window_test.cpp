// The pause window in the real game: the volumes follow the sliders at once but reach the save
// only as the window is left by one of its buttons; a death closes it.
#include "game/ui/end_of_run/pause_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/flow/window_names.h"
#include "game/progress/sound_manager.h"
#include "tests/game/ui/end_of_run/end_of_run_fixture.h"

namespace vs::testing {
namespace {

class PauseWindowTest : public EndOfRunTest {
protected:
    // Pauses the run before the window is opened, then steps two frames so that the window is up
    // when the top of the stack is read. Each test checks the result for null before using it.
    PauseUI* Pause() {
        gm->SetPause(true);
        manager->ShowUI(WindowName::PauseUI);
        game.Step(2);
        return Top<PauseUI>();
    }
    SoundManager* sound() const { return SoundManager::existing(); }
};

// The two volumes get different values, 0.8 and 0.6, so a slider bound to the wrong one would be
// noticed. They are set before the window opens, because the sliders are read for their starting
// values.
TEST_F(PauseWindowTest, SlidersStartAtTheVolumesAndChangeThemLiveButTheSaveOnlyOnContinue) {
    sound()->SetBgmVolume(0.8f);
    sound()->SetSoundVolume(0.6f);
    PauseUI* pause = Pause();
    ASSERT_NE(pause, nullptr);
    EXPECT_FLOAT_EQ(pause->musicSlider->value(), 0.8f);
    EXPECT_FLOAT_EQ(pause->soundSlider->value(), 0.6f);
    const float savedMusic = save->bgmVolume(), savedSound = save->soundVolume();

    // Both sliders move away from their starting values, so the live volumes and the save can be
    // told apart: after one frame the sound manager has 0.3 and 0.25 while the save still has what
    // was read above.
    pause->musicSlider->SetValue(0.3f);
    pause->soundSlider->SetValue(0.25f);
    game.Step();
    EXPECT_FLOAT_EQ(sound()->bgmVolume(), 0.3f) << "live";
    EXPECT_FLOAT_EQ(sound()->soundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(save->bgmVolume(), savedMusic) << "not saved while the window is open";
    EXPECT_FLOAT_EQ(save->soundVolume(), savedSound);

    // The default and the back button are the same one here, so either way out of the window is
    // the one that saves.
    EXPECT_EQ(pause->DefaultButton(), pause->continueButton.get());
    EXPECT_EQ(pause->BackButton(), pause->continueButton.get());
    Press(pause->continueButton.get());
    EXPECT_FLOAT_EQ(save->bgmVolume(), 0.3f);
    EXPECT_FLOAT_EQ(save->soundVolume(), 0.25f);
    EXPECT_FALSE(gm->isPause());
    EXPECT_FALSE(OnStack(pause));
}

TEST_F(PauseWindowTest, TheMenuButtonLeavesForTheMenuAndSavesTheVolumes) {
    PauseUI* pause = Pause();
    ASSERT_NE(pause, nullptr);
    pause->soundSlider->SetValue(0.4f);
    Press(pause->returnMainMenuButton.get());
    EXPECT_FLOAT_EQ(save->soundVolume(), 0.4f);
    EXPECT_FALSE(OnStack(pause));
    // Holds when no run is going on, and also when one is but still waits to begin; only a run in
    // full play fails it.
    EXPECT_FALSE(gm->isGaming() && !gm->isWaiting()) << "the run is over";
}

TEST_F(PauseWindowTest, ADeathClosesItWithoutSaving) {
    PauseUI* pause = Pause();
    ASSERT_NE(pause, nullptr);
    // Read before the slider moves, so that the comparison after the death would show a 0.1 that
    // had slipped into the save.
    const float saved = save->bgmVolume();
    pause->musicSlider->SetValue(0.1f);
    gm->PlayerDeath();
    game.Step();
    EXPECT_FALSE(OnStack(pause));
    EXPECT_FLOAT_EQ(save->bgmVolume(), saved);
}

}  // namespace
}  // namespace vs::testing
