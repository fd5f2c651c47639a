#pragma once
// 16-bit PCM WAV files at 44.1 kHz.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace synth {

// A complete file: header and interleaved samples.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& interleaved, int channels);

bool WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace synth
