#pragma once
// Step patterns: one token per step, separated by spaces ('|' bar lines are ignored).
//   C4  F#3  Bb2      a note            C4+E4+G4   a chord        x   a hit (unpitched)
//   -                 holds the previous note one more step      .   silence
//   suffix !          accent                                     suffix ?   soft
#include <string>
#include <string_view>
#include <vector>

namespace synth {

struct NoteEvent {
    int step = 0;            // first step
    int steps = 1;           // steps held
    std::vector<int> notes;  // MIDI numbers; empty for a hit
    double velocity = 0.8;
};

// Throws std::invalid_argument naming the bad token: patterns are part of the tool, so a typo
// fails the build instead of playing wrong.
std::vector<NoteEvent> ParsePattern(std::string_view pattern);
// The number of steps in a pattern.
int PatternSteps(std::string_view pattern);
// The pattern written times times in a row.
std::string Repeat(std::string_view pattern, int times);

}  // namespace synth
