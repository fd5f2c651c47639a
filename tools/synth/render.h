#pragma once
// Turns a catalogue entry into the bytes of its WAV file: render, master, quantise, encode.
#include <cstdint>
#include <vector>

#include "tools/synth/catalogue.h"

namespace synth {

// Measured over the same span the level target uses (see SoundUse).
double LoudnessWindowSeconds(SoundUse use);
bool IsLoop(SoundUse use);
std::vector<std::uint8_t> RenderWav(const SoundRecipe& sound);

}  // namespace synth
