#pragma once
// Small shaping steps shared by the effect designs.
#include "tools/synth/dsp/space.h"

namespace synth {

// The dry signal with a mono room mixed in at wet level; the room's tail lengthens the signal.
Signal WithRoom(const Signal& dry, double wet, const ReverbSettings& room, double tailSeconds);
// Soft saturation: rounder, louder transients.
void Saturate(Signal& signal, double drive);

}  // namespace synth
