#pragma once
// Drum voices for the sequencer (instrument.h). Unpitched ones ignore the frequency.
#include <cstdint>

#include "tools/synth/music/instrument.h"

namespace synth {

Instrument Kick();
// Snare with brushes: soft noise and a little body.
Instrument BrushSnare(std::uint64_t seed);
Instrument Shaker(std::uint64_t seed);
Instrument Woodblock();
// The low and high strokes of a goblet drum.
Instrument DrumDum(std::uint64_t seed);
Instrument DrumTek(std::uint64_t seed);
Instrument Tambourine(std::uint64_t seed);
Instrument LowTom(std::uint64_t seed);
// Pitched: a drop falling into a pool, at the given pitch.
Instrument WaterDrop();
// Pitched: small bright cymbals struck together.
Instrument FingerCymbal();

}  // namespace synth
