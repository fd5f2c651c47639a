/*
 * Loads sounds through the resource system with a silent audio device and checks their lengths and
 * how a missing one is reported. Audio is initialized before its loaders are registered, and both
 * happen before each test.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_module.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "tests/resources/test_support.h"
#include "tools/synth/catalogue.h"

namespace eng {
namespace {

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio.Initialize({.silent = true});
        RegisterAudioLoaders(resources, audio);
    }
    Time time;
    Audio audio{time};
    // Declared last, so the loaded clips held here go before the audio system.
    Resources resources{{VINESWING_GENERATED}};
};

TEST_F(AudioClipTest, MissingClipIsNullWithOneLogLine) {
    resources_test::LogCapture log;
    EXPECT_FALSE(resources.Load<AudioClip>("Sound/no_such_sound"));
    // The repeat must fail the same way without adding a second line to the log.
    EXPECT_FALSE(resources.Load<AudioClip>("Sound/no_such_sound"));
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_NE(log.lines()[0].find("Sound/no_such_sound"), std::string::npos);
}

// The clip's length comes from the decoded samples; the file's data chunk says what it should be.
TEST_F(AudioClipTest, EveryGeneratedSoundLoadsWithItsLength) {
    // These describe a plain WAV file: a 44-byte header, then 16-bit samples at 44.1 kHz. A mono
    // file of 88244 bytes thus lasts 88200 / (2 * 1 * 44100) = 1 s.
    constexpr double kHeaderBytes = 44, kBytesPerSample = 2, kRate = 44100;
    for (const synth::SoundRecipe& sound : synth::Catalogue()) {
        const std::string path = "Sound/" + std::string(sound.name);
        const std::shared_ptr<AudioClip> clip = resources.Load<AudioClip>(path);
        ASSERT_TRUE(clip) << path;
        // Music is stereo, so the same number of bytes lasts half as long.
        const double channels = sound.use == synth::SoundUse::Music ? 2 : 1;
        const auto bytes = static_cast<double>(std::filesystem::file_size(resources.Find(path, {".wav"})));
        EXPECT_NEAR(clip->duration(), (bytes - kHeaderBytes) / (kBytesPerSample * channels * kRate), 1e-4) << path;
    }
}

}  // namespace
}  // namespace eng
