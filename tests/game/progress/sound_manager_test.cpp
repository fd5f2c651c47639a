/*
 * Runs the sound manager on silent audio and judges it by the state of its two sources: volume,
 * mute, position and the volumes of the effects still playing. Music has a source that is adjusted
 * in place, while effects overlap on the other. Time moves only when a test runs frames, so clip
 * lengths and frame counts together decide what is still playing. The last test leaves the audio
 * service out.
 */
#include "game/progress/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/atomic_file.h"
#include "engine/runtime/frame_phases.h"
#include "game/progress/game_save.h"

namespace vs {
namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    // The services are provided before any test calls Make, so a component finds them in the scene
    // from its creation on.
    void SetUp() override {
        audio.Initialize({.silent = true});
        scene.Provide(&audio);
        scene.Provide(&random);
    }
    // Each frame lasts 1/60 s, so 30 frames move time on by half a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) eng::RunFrame(scene, time, 1.0f / 60);
    }
    SoundManager& Make() { return scene.CreateObject("SoundManager").AddComponent<SoundManager>(); }
    // Lists only what still plays on the effects source: finished shots drop out and music is not
    // counted.
    std::vector<float> Effects(const SoundManager& sounds) const {
        return audio.PlayingVolumes(sounds.soundSource.get());
    }
    static SoundItem Item(float seconds, float volume) {
        return {std::make_shared<eng::AudioClip>("clip", seconds), volume};
    }

    // Comes first because the audio and the scene are both constructed from it, and it must
    // outlive them.
    eng::Time time;
    eng::Audio audio{time};
    // The fixed seed makes the random picks repeat from run to run.
    eng::Random random{7};
    eng::Scene scene{time};  // last: its sources go before the audio they play on
};

TEST_F(SoundManagerTest, MusicVolumeIsTheSettingTimesTheItemAndChangesWithoutRestarting) {
    SoundManager& sounds = Make();
    sounds.SetBgmVolume(0.5f);
    sounds.PlayBGM(Item(10, 0.8f));
    eng::AudioSource& music = *sounds.bgmSource.get();
    // Setting times item: 0.5 × 0.8 = 0.4. With the setting at 1 below, the item's 0.8 remains.
    EXPECT_FLOAT_EQ(music.volume(), 0.4f);
    Frames(30);
    sounds.SetBgmVolume(1);
    EXPECT_FLOAT_EQ(music.volume(), 0.8f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 0.5f, 1e-3f) << "a volume change must not restart the track";

    // A bare clip carries no item volume, so the previous track's 0.8 must not linger: the result
    // is the setting alone, 1.
    sounds.PlayBGM(std::make_shared<eng::AudioClip>("bare clip", 10.0f));
    EXPECT_FALSE(sounds.currentBGM);
    EXPECT_FLOAT_EQ(music.volume(), 1);
    EXPECT_NEAR(music.time(), 0, 1e-6f) << "a new track starts from its beginning";
    EXPECT_TRUE(music.loop());
}

TEST_F(SoundManagerTest, VolumesAreClampedAndRaiseTheirEvents) {
    struct Case {
        float set, stored;
    };
    // Values are clamped to 0..1. The last case sets 0 when 0 is already stored, and the counts at
    // the end still expect an event for it, so these setters raise on every call, unlike a
    // change-only event.
    const Case cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-1, 0}, {0, 0}};
    SoundManager& sounds = Make();
    std::vector<float> music, effects;
    auto onMusic = sounds.onBgmVolumeChanged.Listen([&](float v) { music.push_back(v); });
    auto onEffects = sounds.onSoundVolumeChanged.Listen([&](float v) { effects.push_back(v); });
    for (const Case& c : cases) {
        sounds.SetBgmVolume(c.set);
        sounds.SetSoundVolume(c.set);
        EXPECT_FLOAT_EQ(sounds.bgmVolume(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(sounds.soundVolume(), c.stored) << c.set;
        // back() on an empty vector is undefined, so the test stops here if no event came.
        ASSERT_FALSE(music.empty());
        ASSERT_FALSE(effects.empty());
        EXPECT_FLOAT_EQ(music.back(), c.stored);
        EXPECT_FLOAT_EQ(effects.back(), c.stored);
    }
    EXPECT_EQ(music.size(), std::size(cases));
    EXPECT_EQ(effects.size(), std::size(cases));
}

TEST_F(SoundManagerTest, StartTakesBothVolumesFromTheSave) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "vs_sound_volumes";
    // Clears leftovers of an interrupted run, which could otherwise be loaded as the save.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        GameSave& save = scene.CreateObject("GameSave").AddComponent<GameSave>();
        save.Open(folder, eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml").value_or(""));
        // The two values differ from each other and from the initial 1, so swapped or untouched
        // volumes would show.
        save.SetBgmVolume(0.3f);
        save.SetSoundVolume(0.6f);
        SoundManager& sounds = Make();
        EXPECT_FLOAT_EQ(sounds.bgmVolume(), 1) << "volumes are taken before the first frame, not on creation";
        Frames(1);
        EXPECT_FLOAT_EQ(sounds.bgmVolume(), 0.3f);
        EXPECT_FLOAT_EQ(sounds.soundVolume(), 0.6f);
        // The save goes, and a frame runs, before the folder it was opened on is deleted.
        scene.Destroy(&save.gameObject());
        Frames(1);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(SoundManagerTest, OneShotsOverlapAtTheirItemTimesTheEffectsVolume) {
    SoundManager& sounds = Make();
    sounds.SetSoundVolume(0.5f);
    sounds.PlaySound(Item(1, 0.8f));
    Frames(6);
    sounds.PlaySound(Item(1, 1));
    sounds.PlaySound(*Item(1, 1).clip);
    // The first shot is 0.1 s into its one second and still plays at 0.8 × 0.5 = 0.4. The
    // full-volume item and the bare clip both give 0.5.
    EXPECT_EQ(Effects(sounds), (std::vector<float>{0.4f, 0.5f, 0.5f}));
    sounds.PlayBGM(Item(5, 1));
    EXPECT_EQ(Effects(sounds).size(), 3u) << "music does not cut the effects";
    Frames(60);
    EXPECT_TRUE(Effects(sounds).empty());
}

TEST_F(SoundManagerTest, ARandomListPlaysOneOfItsItemsAndAnEmptyOneNothing) {
    SoundManager& sounds = Make();
    sounds.PlaySound(std::vector<SoundItem>{});
    EXPECT_TRUE(Effects(sounds).empty());
    // Each item has its own volume, so with the effects setting at 1 the volume heard tells which
    // was picked. These fractions are exact in binary, which lets the search below compare with
    // ==.
    const std::vector<SoundItem> launches = {Item(0.1f, 0.25f), Item(0.1f, 0.5f), Item(0.1f, 0.75f)};
    std::vector<float> heard;
    for (int i = 0; i < 30; ++i) {
        sounds.PlaySound(launches);
        ASSERT_EQ(Effects(sounds).size(), 1u);
        heard.push_back(Effects(sounds).front());
        // Ten frames are about 0.17 s, longer than the 0.1 s clips, so each round starts silent
        // and must find exactly one effect.
        Frames(10);
    }
    for (const SoundItem& item : launches) {
        EXPECT_NE(std::find(heard.begin(), heard.end(), item.volume), heard.end()) << item.volume;
    }
}

TEST_F(SoundManagerTest, ASuccessfulVideoMutesEverythingUntilItCloses) {
    struct Step {
        VideoEventType type;
        bool isSuccess;
        bool mutedAfter;
    };
    // The steps run on one manager, so each starts from the mute state the last one left. Only a
    // successful play mutes and only a successful close unmutes; a failed close keeps the sound
    // off, and loading changes nothing.
    const Step steps[] = {
        {VideoEventType::OnVideoPlay, false, false}, {VideoEventType::OnVideoLoaded, true, false},
        {VideoEventType::OnVideoPlay, true, true},   {VideoEventType::OnVideoClose, false, true},
        {VideoEventType::OnVideoLoaded, true, true}, {VideoEventType::OnVideoClose, true, false},
    };
    SoundManager& sounds = Make();
    for (const Step& s : steps) {
        sounds.AdsEvent(s.type, s.isSuccess);
        EXPECT_EQ(sounds.bgmSource->mute(), s.mutedAfter) << static_cast<int>(s.type) << " " << s.isSuccess;
        EXPECT_EQ(sounds.soundSource->mute(), s.mutedAfter) << static_cast<int>(s.type) << " " << s.isSuccess;
    }
}

TEST_F(SoundManagerTest, ButtonSoundIsTheCataloguesButton) {
    SoundManager& sounds = Make();
    sounds.PlayButtonSound();
    EXPECT_TRUE(Effects(sounds).empty()) << "no button clip: silence";
    sounds.uiSoundConfig.button = Item(0.2f, 0.9f);
    sounds.PlayButtonSound();
    EXPECT_EQ(Effects(sounds), std::vector<float>{0.9f});
}

// No audio is provided to this scene. Getting through the calls is most of the test; the sources
// still exist, but the music never starts.
TEST(SoundManagerWithoutAudio, PlaysNothingAndKeepsRunning) {
    eng::Time time;
    eng::Scene scene(time);
    SoundManager& sounds = scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    const SoundItem item{std::make_shared<eng::AudioClip>("clip", 1.0f), 1};
    sounds.PlayBGM(item);
    sounds.PlaySound(item);
    sounds.PlaySound(std::vector<SoundItem>{item, item});
    sounds.SetBgmVolume(0.5f);
    sounds.SetMute(true);
    EXPECT_FALSE(sounds.bgmSource->isPlaying());
}

}  // namespace
}  // namespace vs
