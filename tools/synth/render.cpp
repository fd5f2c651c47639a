/*
 * Runs one sound through the whole chain: its own render function gives the channels, Master
 * changes them in place, and they are then quantised and encoded. Any use other than Effect counts
 * as a loop.
 */
#include "tools/synth/render.h"

#include "tools/synth/output/master.h"
#include "tools/synth/output/wav.h"

namespace synth {

double LoudnessWindowSeconds(SoundUse use) {
    return use == SoundUse::Effect ? 0.2 : 0;
}

bool IsLoop(SoundUse use) {
    return use != SoundUse::Effect;
}

std::vector<std::uint8_t> RenderWav(const SoundRecipe& sound) {
    Channels channels = sound.render();
    Master(channels, {.targetRmsDb = sound.targetRmsDb,
                      .windowSeconds = LoudnessWindowSeconds(sound.use),
                      .loop = IsLoop(sound.use)});
    return EncodeWav(Quantise(channels), static_cast<int>(channels.size()));
}

}  // namespace synth
