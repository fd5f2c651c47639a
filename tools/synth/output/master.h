#pragma once
// Levels and the last stage before a file: every sound is brought to its loudness target and
// its peaks are held under a ceiling, so effects and music sit consistently in the game's mix.
#include <cstdint>
#include <vector>

#include "tools/synth/dsp/signal.h"

namespace synth {

struct Loudness {
    double peakDb = -120;  // dBFS of the largest sample
    double rmsDb = -120;   // dBFS RMS over the loudest window
};
// windowSeconds <= 0 (or longer than the sound) measures the whole sound.
Loudness Measure(const Channels& channels, double windowSeconds);

struct MasterSettings {
    double targetRmsDb = -14;
    double windowSeconds = 0.2;
    bool loop = false;  // keeps the seam continuous: no fades, wrap-around limiting
    double ceilingDb = -1;
};
void Master(Channels& channels, const MasterSettings& settings);

// Interleaved 16-bit samples.
std::vector<std::int16_t> Quantise(const Channels& channels);

double DbToGain(double db);
double GainToDb(double gain);

}  // namespace synth
