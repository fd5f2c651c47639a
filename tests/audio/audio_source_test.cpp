/*
 * Drives audio sources frame by frame with a hand-advanced game clock and checks what they report
 * and what reaches SDL_mixer's channels. The fixture opens the mixer in silent mode, offers it to
 * the scene and registers the clip loaders, so sources added to scene objects play with no sound
 * device. A test starts a source, runs a number of 1/60 s frames and compares playing state and
 * position with the time that has passed. The last two tests build their own setup, one scene with
 * no audio provided and one mixer whose device cannot open.
 */
#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/runtime/frame_phases.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio.Initialize({.silent = true});
        // Sources reach the mixer through the scene. Without this step they would stay quiet, as
        // AudioWithoutSystem shows.
        scene.Provide<Audio>(&audio);
        RegisterAudioLoaders(resources, audio);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) RunFrame(scene, time, kFrame);
    }
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
        AudioSource& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
        // Switched off so that a source starts when a test calls Play, and position 0 falls on a
        // known frame.
        source.SetPlayOnAwake(false);
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        return source;
    }

    Time time;
    Audio audio{time};
    Resources resources{{VINESWING_GENERATED}};
    Scene scene{time};  // last: its objects go before the audio they play on
    // A clip with a length but no decoded samples, enough for whatever depends on the clock alone.
    std::shared_ptr<AudioClip> samplesFree = std::make_shared<AudioClip>("half-second", 0.5f);
};

// Headless runs wait for sounds to end exactly as windowed ones do.
TEST_F(AudioSourceTest, PlaysForTheClipLengthByTheGameClock) {
    const std::shared_ptr<AudioClip> decoded = resources.Load<AudioClip>("Sound/coin");
    ASSERT_TRUE(decoded);
    for (const std::shared_ptr<AudioClip>& clip : {samplesFree, decoded}) {
        AudioSource& source = MakeSource(clip);
        source.Play();
        int frames = 0;
        // The cap of 600 frames, 10 s of game time, turns a sound that never ends into a failed
        // check instead of a hang.
        while (source.isPlaying() && frames < 600) {
            // Read before the frame runs, so the first reading must be 0 and the one after n
            // frames n/60 s.
            EXPECT_NEAR(source.time(), frames * kFrame, 1e-4) << clip->name();
            Frames(1);
            ++frames;
        }
        // It stops on the first frame at or past its end.
        EXPECT_GE(frames * kFrame, clip->duration() - 1e-4f) << clip->name();
        // For the half-second clip the two bounds accept 30 or 31 frames, 0.5 s or about 0.517 s;
        // the 1e-4 absorbs float rounding.
        EXPECT_LE(frames * kFrame, clip->duration() + kFrame + 1e-4f) << clip->name();
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, LoopsUntilStoppedAndPauseHoldsThePosition) {
    AudioSource& source = MakeSource(samplesFree, true);
    source.Play();
    Frames(42);  // 0.7 s: into the second pass
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-3);

    source.Pause();
    Frames(120);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-3);
    source.UnPause();
    // Six frames are 0.1 s, added to the held 0.2 s.
    Frames(6);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 1e-3);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsNeverEvictALoopNorChangeTheMainClip) {
    AudioSource& music = MakeSource(samplesFree, true);
    music.Play();
    AudioSource& effects = MakeSource(nullptr);
    const std::shared_ptr<AudioClip> coin = resources.Load<AudioClip>("Sound/coin");
    ASSERT_TRUE(coin);
    // Three times the default channel count, all within one frame, so the clock ends none of them
    // and the one-shots must compete for channels while the loop holds its own.
    for (int i = 0; i < 3 * AudioConfig{}.channels; ++i) effects.PlayOneShot(*coin, 0.5f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(effects.isPlaying()) << "isPlaying describes the main clip only";
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingStops) {
    GameObject& object = scene.CreateObject("speaker");
    // Inactive before the source is added, so the clip is in place by the time activation triggers
    // play-on-awake.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(samplesFree);
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "an inactive source stays quiet";
}

TEST_F(AudioSourceTest, MasterVolumesReachPlayingChannels) {
    const std::shared_ptr<AudioClip> coin = resources.Load<AudioClip>("Sound/coin");
    ASSERT_TRUE(coin);
    struct Case {
        AudioGroup group;
        float sourceVolume, music, effects;
        int mixerVolume;
    };
    // The expected volume is the clamped source volume times its own group's master, on
    // SDL_mixer's scale of 0 to 128. The second case gives 0.5 * 0.5 * 128 = 32, and its music
    // master of 0 shows that the other group has no say.
    const Case cases[] = {
        {AudioGroup::Music, 1.0f, 0.5f, 1.0f, MIX_MAX_VOLUME / 2},
        {AudioGroup::Effects, 0.5f, 0.0f, 0.5f, MIX_MAX_VOLUME / 4},
        {AudioGroup::Effects, 2.0f, 1.0f, 1.0f, MIX_MAX_VOLUME},  // source volumes clamp to 1
    };
    for (const Case& c : cases) {
        // Both masters go back to 1 before the voice starts, so the values set after Play have to
        // reach a channel that is already sounding.
        audio.SetMasterVolume(AudioGroup::Music, 1);
        audio.SetMasterVolume(AudioGroup::Effects, 1);
        const Voice voice = audio.Play(*coin, {.volume = c.sourceVolume, .loop = true, .group = c.group});
        ASSERT_GE(voice.channel, 0);
        audio.SetMasterVolume(AudioGroup::Music, c.music);
        audio.SetMasterVolume(AudioGroup::Effects, c.effects);
        // A volume of -1 makes Mix_Volume report the channel's volume without changing it.
        EXPECT_EQ(Mix_Volume(voice.channel, -1), c.mixerVolume);
        audio.Stop(voice);
    }
}

TEST(AudioWithoutSystem, SourcesDoNothing) {
    Time time;
    Scene scene(time);
    AudioSource& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>("clip", 1.0f));
    source.Play();
    source.PlayOneShot(*source.clip());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

// A machine without a sound device (here: a driver that does not exist) still plays by the clock.
TEST(AudioDevice, MissingDeviceFallsBackToSilentWithOneLogLine) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Capturing starts before Initialize, since the line under test is logged there.
    resources_test::LogCapture log;
    Time time;
    Audio audio(time);
    // No silent flag here: the mixer tries the real driver and has to fall back by itself.
    audio.Initialize();
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_NE(log.lines()[0].find("running silent"), std::string::npos);
    EXPECT_TRUE(audio.silent());
    ASSERT_TRUE(audio.device()) << "the silent mixer still decodes clips";
    const Voice voice = audio.Play(AudioClip("clip", 0.1f), {});
    EXPECT_TRUE(audio.IsPlaying(voice));
}

}  // namespace
}  // namespace eng
