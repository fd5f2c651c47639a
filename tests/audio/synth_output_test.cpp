// What the synthesiser writes: valid WAV files at their loudness targets, without clipping,
// loops without seams, the same bytes on every run.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/synth/catalogue.h"
#include "tools/synth/output/master.h"
#include "tools/synth/output/wav.h"
#include "tools/synth/render.h"

namespace synth {
namespace {

std::filesystem::path GeneratedFile(const SoundRecipe& sound) {
    return std::filesystem::path(VINESWING_GENERATED) / "Sound" / (std::string(sound.name) + ".wav");
}

// Binary mode keeps the bytes exactly as stored. A file that can't be opened gives an empty
// vector, so a comparison with rendered bytes fails instead of crashing.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The samples stay interleaved as in the file; a failed decode leaves them empty and the format
// zeroed.
struct Decoded {
    SDL_AudioSpec format{};
    std::vector<std::int16_t> samples;
};

// SDL's own WAV reader, independent of the writer under test.
Decoded DecodeWithSdl(const std::filesystem::path& file) {
    Decoded decoded;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &decoded.format, &buffer, &length)) {
        // ASSERT macros can't be used in a function that returns a value, so the failure is
        // recorded here and the empty result goes back to the caller.
        ADD_FAILURE() << file << ": " << SDL_GetError();
        return decoded;
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
    // SDL gives the length in bytes, two per sample. The copy must come before SDL_FreeWAV, which
    // releases the buffer.
    decoded.samples.assign(samples, samples + length / 2);
    SDL_FreeWAV(buffer);
    return decoded;
}

// Splits interleaved samples into one signal per channel: in stereo, sample 5 goes to channel 1,
// frame 2. Dividing by 32768 maps -32768 to exactly -1.0 and keeps the largest positive sample
// just below 1.0.
Channels ToChannels(const Decoded& decoded) {
    const std::size_t count = decoded.format.channels;
    Channels channels(count, Signal(decoded.samples.size() / count));
    for (std::size_t i = 0; i < decoded.samples.size(); ++i)
        channels[i % count][i / count] = decoded.samples[i] / 32768.0;
    return channels;
}

TEST(SynthWav, HeaderDescribesPcm16At44100) {
    // Four values over two channels make two frames. 0x1234 shows the byte order, and the negative
    // values show the two's complement form.
    const std::vector<std::uint8_t> bytes = EncodeWav({1, -2, 0x1234, -32768}, 2);
    const std::vector<std::uint8_t> expected = {
        'R',  'I',  'F',  'F',  44,   0,    0,    0,
        'W',  'A',  'V',  'E',  // RIFF size: 36 + 8 data bytes
        'f',  'm',  't',  ' ',  16,   0,    0,    0,
        1,    0,    2,    0,  // PCM, two channels
        0x44, 0xAC, 0,    0,    0x10, 0xB1, 2,    0,
        4,    0,    16,   0,                              // 44100 Hz, 176400 bytes/s, 4-byte frames, 16 bits
        'd',  'a',  't',  'a',  8,    0,    0,    0,      // data size
        1,    0,    0xFE, 0xFF, 0x34, 0x12, 0x00, 0x80};  // little-endian samples
    EXPECT_EQ(bytes, expected);
}

TEST(SynthLevels, MeasureReadsKnownSignals) {
    // At 44100 Hz a 441 Hz sine has 100 samples per cycle, so its crests fall on samples. The peak
    // of 0.5 is -6.02 dB, and the RMS of 0.5 / sqrt(2) is -9.03 dB.
    const Signal sine = Generate(1.0, [](double t) { return 0.5 * std::sin(kTwoPi * 441 * t); });
    const Loudness level = Measure({sine}, 0);
    EXPECT_NEAR(level.peakDb, -6.02, 0.01);
    EXPECT_NEAR(level.rmsDb, -9.03, 0.01);
    Signal burst(SamplesFor(1.0), 0.0);
    for (std::size_t i = 0; i < SamplesFor(0.2); ++i) burst[i] = sine[i];
    // Averaged over the full second, the burst would read about 7 dB lower, near -16. The window
    // holds 88.2 cycles, not a whole number, so the tolerance is wider than above.
    EXPECT_NEAR(Measure({burst}, 0.2).rmsDb, -9.03, 0.05) << "the loudest window ignores the silence after it";
}

// One file per sound, checked as the game will see it.
class GeneratedSoundTest : public ::testing::TestWithParam<SoundRecipe> {};

TEST_P(GeneratedSoundTest, IsAValidFileAtItsLevelWithoutClipping) {
    const SoundRecipe& sound = GetParam();
    const Decoded decoded = DecodeWithSdl(GeneratedFile(sound));
    // Ends the test after a failed decode, whose channel count of zero would become a divisor in
    // ToChannels.
    ASSERT_FALSE(decoded.samples.empty());
    EXPECT_EQ(decoded.format.freq, 44100);
    EXPECT_EQ(decoded.format.format, AUDIO_S16LSB);
    EXPECT_EQ(decoded.format.channels, sound.use == SoundUse::Music ? 2 : 1);

    const Channels channels = ToChannels(decoded);
    const double seconds = static_cast<double>(channels[0].size()) / kSampleRate;
    if (sound.use == SoundUse::Music) {
        EXPECT_GE(seconds, 16.0);
        EXPECT_LE(seconds, 32.0);
    } else {
        EXPECT_LE(seconds, 5.0);
    }
    const Loudness level = Measure(channels, LoudnessWindowSeconds(sound.use));
    // -0.5 dB is about 0.944 of full scale.
    EXPECT_LT(level.peakDb, -0.5) << "no sample reaches full scale";
    EXPECT_NEAR(level.rmsDb, sound.targetRmsDb, 1.0);
}

// A separate fixture lets the seam test be instantiated with the looping sounds alone; one-shots
// have no seam to join.
class GeneratedLoopTest : public ::testing::TestWithParam<SoundRecipe> {};

// Continuous: the step from the last sample back to the first is no larger than the steps the
// sound takes on its own around the seam.
TEST_P(GeneratedLoopTest, JoinsWithoutAClick) {
    const SoundRecipe& sound = GetParam();
    const Channels channels = ToChannels(DecodeWithSdl(GeneratedFile(sound)));
    const std::size_t near = SamplesFor(0.05);
    for (const Signal& c : channels) {
        // Keeps the 50 ms stretch at the start and the one at the end from overlapping.
        ASSERT_GT(c.size(), 2 * near);
        double largestStep = 0;
        // Starts at 1 because each step needs a neighbour: i = 1 compares the first two samples
        // and the last two. The step across the seam is left out, as it is the one being judged.
        for (std::size_t i = 1; i < near; ++i) {
            largestStep =
                std::max({largestStep, std::fabs(c[i] - c[i - 1]), std::fabs(c[c.size() - i] - c[c.size() - i - 1])});
        }
        EXPECT_LE(std::fabs(c.front() - c.back()), largestStep) << sound.name;
    }
}

// Rendering has to be deterministic down to the last byte. This also fails when a recipe has
// changed but its generated file has not been rebuilt.
TEST_P(GeneratedSoundTest, RendersTheSameBytesAsTheBuild) {
    const SoundRecipe& sound = GetParam();
    EXPECT_EQ(RenderWav(sound), ReadBytes(GeneratedFile(sound))) << sound.name;
}

std::vector<SoundRecipe> Loops() {
    std::vector<SoundRecipe> loops;
    for (const SoundRecipe& sound : Catalogue()) {
        if (IsLoop(sound.use)) loops.push_back(sound);
    }
    return loops;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the catalogue's sound names must keep to that too.
std::string NameOf(const ::testing::TestParamInfo<SoundRecipe>& info) {
    return std::string(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, GeneratedSoundTest, ::testing::ValuesIn(Catalogue().begin(), Catalogue().end()),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Catalogue, GeneratedLoopTest, ::testing::ValuesIn(Loops()), NameOf);

}  // namespace
}  // namespace synth
