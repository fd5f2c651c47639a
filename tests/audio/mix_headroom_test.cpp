// The mix as the device gets it, captured headless: SDL_mixer's post-mix hook sees the stream after
// every voice and the mix bus, just before SDL converts it for the speakers.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mix_bus.h"
#include "engine/audio/mixer_device.h"
#include "engine/core/time.h"
#include "tools/synth/catalogue.h"

namespace eng {
namespace {

constexpr double kCaptureSeconds = 0.6;

struct Sound {
    std::string_view name;
    float volume = 1;
    AudioGroup group = AudioGroup::Effects;
};

// The output samples the device received; filled on the audio thread up to its capacity.
struct Capture {
    std::vector<float> samples;
    std::atomic<std::size_t> filled{0};

    static void Take(void* capture, Uint8* stream, int bytes) {
        auto& c = *static_cast<Capture*>(capture);
        const std::size_t at = c.filled.load(std::memory_order_relaxed);
        const std::size_t count = std::min(static_cast<std::size_t>(bytes) / sizeof(float), c.samples.size() - at);
        std::copy_n(reinterpret_cast<const float*>(stream), count, c.samples.begin() + static_cast<std::ptrdiff_t>(at));
        c.filled.store(at + count, std::memory_order_release);
    }
};

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

class MixHeadroomTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio.Initialize({.silent = true});
        ASSERT_TRUE(audio.device());
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        ASSERT_EQ(format, AUDIO_F32SYS) << "voices add up in float, unclipped, before the bus";
        channels_ = static_cast<std::size_t>(channels);
        frames_ = static_cast<std::size_t>(kCaptureSeconds * frequency);
    }
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

    const AudioClip& Clip(std::string_view name) {
        std::string error;
        auto clip =
            AudioClip::Decode(std::filesystem::path(VINESWING_GENERATED) / "Sound" / (std::string(name) + ".wav"),
                              *audio.device(), std::string(name), error);
        EXPECT_TRUE(clip) << name << ": " << error;
        return *clips_.emplace_back(clip ? clip : std::make_shared<AudioClip>(std::string(name), 0.0f));
    }

    // Starts the sounds in one mix buffer and returns the first kCaptureSeconds of the device's stream.
    std::vector<float> Mix(const std::vector<Sound>& sounds) {
        std::vector<const AudioClip*> clips;
        for (const Sound& s : sounds) clips.push_back(&Clip(s.name));
        Capture capture;
        capture.samples.resize(frames_ * channels_);
        SDL_LockAudio();
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            EXPECT_TRUE(audio.Play(*clips[i], {.volume = sounds[i].volume, .group = sounds[i].group}).channel >= 0);
        }
        Mix_SetPostMix(&Capture::Take, &capture);
        SDL_UnlockAudio();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (capture.filled.load(std::memory_order_acquire) < capture.samples.size() &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Mix_SetPostMix(nullptr, nullptr);
        audio.Shutdown();
        audio.Initialize({.silent = true});
        EXPECT_EQ(capture.filled.load(), capture.samples.size()) << "the device stopped mixing";
        return capture.samples;
    }

    // The same sounds summed here sample by sample, as the mixer adds its voices, before the bus.
    std::vector<float> PlainSum(const std::vector<Sound>& sounds) {
        std::vector<double> sum(frames_ * channels_, 0.0);
        for (const Sound& s : sounds) {
            const Mix_Chunk* chunk = Clip(s.name).chunk();
            const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
            const std::size_t count = std::min<std::size_t>(sum.size(), chunk->alen / sizeof(float));
            // The mixer's channel volume is a step of 1/128.
            const double volume = std::lround(s.volume * MIX_MAX_VOLUME) / double{MIX_MAX_VOLUME};
            for (std::size_t i = 0; i < count; ++i) sum[i] += samples[i] * volume;
        }
        return {sum.begin(), sum.end()};
    }

    Time time;
    Audio audio{time};
    std::vector<std::shared_ptr<AudioClip>> clips_;
    std::size_t channels_ = 2;
    std::size_t frames_ = 0;
};

TEST_F(MixHeadroomTest, TheLoudestPileUpsTheMixerCanMakeStayUnderTheCeiling) {
    const Sound music{"bgm_forest", 1, AudioGroup::Music};
    // The mixer has no more channels than these: one for the music, every other on the same effect.
    std::vector<Sound> sameEffectEverywhere(static_cast<std::size_t>(AudioConfig{}.channels - 1), Sound{"hit"});
    sameEffectEverywhere.push_back(music);
    std::vector<Sound> everyEffect{music};
    for (const synth::SoundRecipe& sound : synth::Catalogue()) {
        if (sound.use == synth::SoundUse::Effect) everyEffect.push_back({sound.name});
    }
    // A run's loudest moment in three ten-minute autoplays: a rope and two bullet warnings over the
    // forest music at the game's music volume and the pursuer's rumble.
    const std::vector<Sound> runsLoudest = {{"bullet_warning"},
                                            {"rope_launch_1"},
                                            {"bullet_warning"},
                                            {"pursuer_rumble", 0.3f},
                                            {"bgm_forest", 0.6f, AudioGroup::Music}};
    const struct {
        const char* name;
        std::vector<Sound> sounds;
    } cases[] = {
        {"every channel on one effect in phase", sameEffectEverywhere},
        {"every effect at once over the music", everyEffect},
        {"a run's loudest overlap", runsLoudest},
    };
    for (const auto& c : cases) {
        ASSERT_GT(Peak(PlainSum(c.sounds)), 1.0f) << c.name << " would clip unmixed";
        const std::vector<float> heard = Mix(c.sounds);
        EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](float s) { return std::isfinite(s); })) << c.name;
        EXPECT_LE(Peak(heard), MixBus::kCeiling * (1 + 1e-6f)) << c.name << ": held at the ceiling, under full scale";
        EXPECT_GT(Peak(heard), MixBus::kCeiling / 4) << c.name << ": still heard";
    }
}

// Within the headroom the bus is one gain for every voice: the overlaps a run makes come out as their
// plain sum scaled, so music and effects keep their balance and nothing is bent by the limiter.
TEST_F(MixHeadroomTest, ARunsOverlapIsItsPlainSumLoweredByTheHeadroomAlone) {
    const std::vector<Sound> overlap = {
        {"bullet_warning"}, {"rope_launch_1"}, {"coin", 0.8f}, {"bgm_forest", 0.6f, AudioGroup::Music}};
    const std::vector<float> plain = PlainSum(overlap);
    ASSERT_GT(Peak(plain), 1.0f) << "an overlap that clipped without headroom";
    const std::vector<float> heard = Mix(overlap);
    ASSERT_EQ(heard.size(), plain.size());
    float worst = 0;
    for (std::size_t i = 0; i < heard.size(); ++i)
        worst = std::max(worst, std::fabs(heard[i] - plain[i] * MixBus::kHeadroom));
    EXPECT_LT(worst, 1e-5f);
}

TEST(MixBusTest, AfterAPileUpTheLimiterLetsGoWithinAFewTenthsOfASecond) {
    constexpr int kRate = 44100;
    MixBus bus(kRate, 2);
    std::vector<float> burst(2 * kRate / 10, 8.0f);
    bus.Process(burst);
    EXPECT_LE(Peak(burst), MixBus::kCeiling * (1 + 1e-6f));
    EXPECT_LT(bus.limiterGain(), 0.25f);
    std::vector<float> quiet(2 * kRate / 2, 0.5f);
    bus.Process(quiet);
    EXPECT_NEAR(quiet.back(), 0.5f * MixBus::kHeadroom, 0.01f) << "back to the headroom alone";
    EXPECT_LT(quiet.front(), quiet.back()) << "climbing back, not jumping";
}

}  // namespace
}  // namespace eng
