/*
 * Turns note names into MIDI numbers and those into equal-tempered frequencies.
 */
#include "tools/synth/music/note.h"

#include <charconv>
#include <cmath>

namespace synth {

std::optional<int> ParseNote(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t next = 1;
    if (next < name.size() && (name[next] == '#' || name[next] == 'b')) {
        semitone += name[next] == '#' ? 1 : -1;
        ++next;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + next, end, octave);
    if (next == name.size() || error != std::errc() || stop != end || octave < 0 || octave > 9) return std::nullopt;
    // Octaves start at C: C4 gives 60 and Bb2 gives 46. Accidentals may cross the octave, so Cb4
    // is 59, the same as B3.
    return 12 * (octave + 1) + semitone;
}

double NoteFrequency(int midiNote) {
    // Twelve steps double the frequency: 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace synth
