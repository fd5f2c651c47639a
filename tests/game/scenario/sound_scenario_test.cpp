// The real game's music and effects: the menu track at the menu, the map's track during a run,
// the character's sounds, and volumes taken from the save.
#include <gtest/gtest.h>

#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/flow/game_manager.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"
#include "game/swing/player_physx.h"
#include "tests/support/game_harness.h"

namespace vs {
namespace {

class SoundScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        gm = GameManager::existing();
        sounds = SoundManager::existing();
        ASSERT_NE(sounds, nullptr) << "the game scene carries the sound manager";
        game.Step(2);
    }
    // Gives null when no music is set. Tests compare clip addresses, so two clips with equal
    // content would still count as different tracks.
    const eng::AudioClip* Music() const { return sounds->currentBGM ? sounds->currentBGM->clip.get() : nullptr; }
    // Counts the effects sounding at this moment on the effects source, not the ones started so
    // far.
    std::size_t EffectsPlaying() { return game.engine().audio().PlayingVolumes(sounds->soundSource.get()).size(); }

    testing::GameHarness game;
    GameManager* gm = nullptr;
    SoundManager* sounds = nullptr;
};

TEST_F(SoundScenarioTest, EveryCatalogueClipIsBuilt) {
    // The list holds addresses, so the loop checks the game's own items and not copies.
    for (const SoundItem* item : {&gm->bgmSoundConfig.mainMenu, &gm->bgmSoundConfig.forest, &gm->bgmSoundConfig.cavern,
                                  &gm->bgmSoundConfig.desert, &sounds->uiSoundConfig.button}) {
        ASSERT_TRUE(item->clip);
        EXPECT_GT(item->clip->duration(), 0) << item->clip->name();
    }
}

TEST_F(SoundScenarioTest, MusicFollowsTheMenuAndTheMap) {
    // No tap has been made yet, so the game is still at the menu.
    EXPECT_EQ(Music(), gm->bgmSoundConfig.mainMenu.clip.get());
    EXPECT_TRUE(sounds->bgmSource->isPlaying());
    game.TapScreen({960, 540});
    game.Step(5);
    ASSERT_TRUE(gm->isGaming());
    for (const auto& [type, item] : {std::pair{MapType::Desert, &gm->bgmSoundConfig.desert},
                                     std::pair{MapType::Cavern, &gm->bgmSoundConfig.cavern},
                                     std::pair{MapType::Forest, &gm->bgmSoundConfig.forest}}) {
        // The track is compared right after the call, with no frame in between, so the switch has
        // to happen inside the call. Forest comes last, and the later return to the menu makes its
        // track a real change again when the run starts.
        gm->SetMapType(type);
        EXPECT_EQ(Music(), item->clip.get()) << static_cast<int>(type);
    }
    gm->ReturnMainMenuCallback();
    EXPECT_EQ(Music(), gm->bgmSoundConfig.mainMenu.clip.get());
    gm->StartGame();  // the menu's start button
    EXPECT_EQ(Music(), gm->bgmSoundConfig.forest.clip.get());
}

TEST_F(SoundScenarioTest, FallingPlaysTheCharactersFallSound) {
    game.TapScreen({960, 540});
    game.Step(5);
    ASSERT_TRUE(gm->isGaming());
    // Other effects may already be sounding, so the test looks for a rise and not for a fixed
    // number. The check must follow soon after the fall, while the sound still plays.
    const std::size_t before = EffectsPlaying();
    eng::Scene::ActivePart<PlayerPhysx>()->SetPosition({gm->playerTrans()->position().x, 0.3f});
    game.Step(3);
    ASSERT_TRUE(gm->isDead());
    EXPECT_GT(EffectsPlaying(), before);
}

TEST_F(SoundScenarioTest, SavedVolumesReachTheSoundManagerOfTheNextLaunch) {
    GameSave* save = GameManager::save();
    ASSERT_NE(save, nullptr);
    EXPECT_FLOAT_EQ(sounds->bgmVolume(), save->bgmVolume());
    EXPECT_FLOAT_EQ(sounds->soundVolume(), save->soundVolume());
    // The source plays at the saved volume times the track's own volume: 0.5 and 0.8 would give
    // 0.4. The menu track's factor applies because no run has started.
    EXPECT_FLOAT_EQ(sounds->bgmSource->volume(), save->bgmVolume() * gm->bgmSoundConfig.mainMenu.volume);
}

}  // namespace
}  // namespace vs
