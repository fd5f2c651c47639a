// Forest: G major, 120 BPM, 12 bars. Bright folk: a plucked harp ostinato, a breathy flute tune,
// a plucked bass, brushes, shaker and woodblock.
#include <string>

#include "tools/synth/music/pattern.h"
#include "tools/synth/music/percussion.h"
#include "tools/synth/music/song.h"
#include "tools/synth/sounds/sounds.h"

namespace synth {
namespace {
// One bar of harp arpeggio per chord.
constexpr const char* kG = "G3 D4 G4 B4 D5 B4 G4 D4 | ";
// Each bar climbs root, fifth, octave, third, fifth and comes back down the same notes. It stops
// one note short of the root, so the next bar's root is not struck twice when the chord stays the
// same.
constexpr const char* kD = "D3 A3 D4 F#4 A4 F#4 D4 A3 | ";
constexpr const char* kEm = "E3 B3 E4 G4 B4 G4 E4 B3 | ";
constexpr const char* kC = "C3 G3 C4 E4 G4 E4 C4 G3 | ";
}  // namespace

// Twelve bars of 4 beats at 120 BPM last 24 s. The harp, flute and bass each spell out the chord
// list below, so a chord change has to be made in all three. The list ends on D, which pulls back
// to the opening G when the loop restarts.
Channels ForestMusic() {
    Song song(120, 12);
    // G | D | Em | C | G | D | C | D | Em | C | G | D
    const std::string harp = std::string(kG) + kD + kEm + kC + kG + kD + kC + kD + kEm + kC + kG + kD;
    song.Add(harp, 2, Pluck({.brightness = 0.55, .ring = 1.4, .damp = 0.25, .seed = 5}),
             {.gain = 0.9, .pan = -0.3, .reverb = 0.25});
    song.Add(
        "B5 - A5 G5 D5 - G5 A5 | A5 - - - F#5 - D5 - | G5 - F#5 E5 B4 - E5 F#5 | G5 - - - E5 - - - | "
        "B5 - A5 G5 D5 - G5 B5 | A5 - F#5 A5 D6 - - - | C6 - B5 A5 G5 - E5 G5 | F#5 - - - A5 - - - | "
        "E5 - - G5 B5 - - - | C6 - B5 - G5 - E5 - | D5 - G5 - B5 - D6 - | C6 - B5 - A5 - F#5 -",
        2,
        Lead({.waveform = Waveform::Triangle,
              .cutoff = 4500,
              .vibratoHz = 5.2,
              .vibratoDepth = 0.007,
              .breath = 0.25,
              .envelope = {0.05, 0.2, 0.85, 0.1},
              .seed = 6}),
        {.gain = 0.36, .pan = 0.25, .reverb = 0.3, .echo = 0.15});
    // The bass alternates root and fifth on the beats. Bars 8 and 11 end on the third instead, and
    // in bar 8 that F#2 steps down to the E2 of the next bar.
    song.Add(
        "G2 - D3 - G2 - D3 - | D2 - A2 - D2 - A2 - | E2 - B2 - E2 - B2 - | C2 - G2 - C2 - G2 - | "
        "G2 - D3 - G2 - D3 - | D2 - A2 - D2 - A2 - | C2 - G2 - C2 - G2 - | D2 - A2 - D2 - F#2 - | "
        "E2 - B2 - E2 - B2 - | C2 - G2 - C2 - G2 - | G2 - D3 - G2 - B2 - | D2 - A2 - D2 - A2 -",
        2, Pluck({.brightness = 0.3, .ring = 0.9, .damp = 0.08, .seed = 7}), {.gain = 1.6});
    // At 2 steps per beat the kick falls on beats 1 and 3, with a pickup on the last half beat.
    // The brush answers on beats 2 and 4.
    song.Add(Repeat("x . . . x . . x? ", 12), 2, Kick(), {.gain = 0.29});
    song.Add(Repeat(". . x . . . x . ", 12), 2, BrushSnare(8), {.gain = 0.46, .pan = 0.1, .reverb = 0.2});
    song.Add(Repeat("x? x x? x x? x x? x", 12), 2, Shaker(9), {.gain = 0.34, .pan = 0.4});
    // A two-bar phrase, so 6 repeats cover the 12 bars. Its hits are all on half beats, clear of
    // the kick's and brush's main strokes.
    song.Add(Repeat(". . . x? . . . . | . . . x? . x? . . ", 6), 2, Woodblock(),
             {.gain = 0.47, .pan = -0.5, .reverb = 0.2});
    // The echo comes after 0.375 s, one and a half steps of the tune, so the first repeat falls
    // between the flute's notes.
    return song.Mix({.reverb = {.roomSize = 0.6, .damping = 0.5},
                     .echo = {.seconds = song.beatSeconds() * 0.75, .feedback = 0.25},
                     .reverbLevel = 1.0,
                     .echoLevel = 1.0});
}

}  // namespace synth
