/*
 * Wraps 16-bit samples in a 44-byte PCM WAV header in memory and writes finished bytes to disk.
 * EncodeWav and WriteBytes are separate, so encoding needs no file.
 */
#include "tools/synth/output/wav.h"

#include <fstream>
#include <string_view>

namespace synth {
namespace {

// Written into the header without converting anything, so the samples must already be at this
// rate.
constexpr int kSampleRate = 44100;
constexpr int kBytesPerSample = 2;

void Put(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}
// WAV is little-endian whatever the machine.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 44100 in 4 bytes becomes 44 AC 00 00 in hex.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& interleaved, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * kBytesPerSample);
    const auto blockAlign = static_cast<std::uint32_t>(channels * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Put(out, "RIFF");
    // The RIFF size leaves out its own 8-byte start: 44 - 8 = 36, plus the samples.
    Put(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, static_cast<std::uint32_t>(channels), 2);
    Put(out, kSampleRate, 4);
    // Bytes per second: for stereo, 44100 * 4 = 176400.
    Put(out, kSampleRate * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 8 * kBytesPerSample, 2);
    Put(out, "data");
    Put(out, dataBytes, 4);
    for (std::int16_t sample : interleaved) Put(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

bool WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // If the file could not be opened, the write does nothing and this returns false.
    return static_cast<bool>(out);
}

}  // namespace synth
