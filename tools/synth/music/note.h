#pragma once
// Notes by name: a letter A–G, an optional '#' or 'b', an octave ("C4", "F#3", "Bb2"; A4 = 440 Hz).
#include <optional>
#include <string_view>

namespace synth {

// MIDI note number (A4 = 69); nullopt when the name is malformed.
std::optional<int> ParseNote(std::string_view name);
double NoteFrequency(int midiNote);

}  // namespace synth
