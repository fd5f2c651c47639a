#pragma once
// Every sound the game loads, by the file name it finds it under (Sound/<name>.wav), with the
// level it is mastered to.
#include <span>
#include <string_view>

#include "tools/synth/dsp/signal.h"

namespace synth {

enum class SoundUse {
    Effect,      // a one-shot, measured over its loudest 200 ms
    EffectLoop,  // a seamless effect loop, measured over its whole length
    Music,       // a seamless stereo loop, mixed quietly under the effects
};

struct SoundRecipe {
    std::string_view name;
    SoundUse use;
    double targetRmsDb;
    Channels (*render)();
};

std::span<const SoundRecipe> Catalogue();

}  // namespace synth
