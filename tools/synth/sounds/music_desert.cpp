// Desert: E Phrygian dominant, 105 BPM, 12 bars. Hot and dry: an oud ostinato, a reedy pipe
// tune, an open-fifth drone, goblet-drum maqsum, tambourine and finger cymbals.
#include <string>

#include "tools/synth/music/pattern.h"
#include "tools/synth/music/percussion.h"
#include "tools/synth/music/song.h"
#include "tools/synth/sounds/sounds.h"

namespace synth {
namespace {
// One bar of oud ostinato per chord.
constexpr const char* kE = "E3 . B3 E4 F4 E4 B3 G#3 | ";
// The four bars share one shape: low root, rest, fifth, octave, the scale note above it, octave,
// fifth, third. In F that gives F3, a rest, C4, F4, G#4, F4, C4, A3. A new chord needs 8 steps as
// well.
constexpr const char* kF = "F3 . C4 F4 G#4 F4 C4 A3 | ";
constexpr const char* kAm = "A2 . E3 A3 B3 A3 E3 C3 | ";
constexpr const char* kDm = "D3 . A3 D4 E4 D4 A3 F3 | ";
}  // namespace

// The oud line follows the chord list below, bar for bar, so a change of harmony must be made in
// both the oud and the pipe tune. The first bar is wrapped in std::string because + cannot join
// two plain character pointers.
Channels DesertMusic() {
    Song song(105, 12);
    // E | E | F | E | Am | Am | Dm | F | E | F | Dm | E
    const std::string oud = std::string(kE) + kE + kF + kE + kAm + kAm + kDm + kF + kE + kF + kDm + kE;
    song.Add(oud, 2, Pluck({.brightness = 0.85, .ring = 1.0, .damp = 0.1, .seed = 17}),
             {.gain = 0.95, .pan = -0.25, .reverb = 0.2});
    song.Add(
        "B4 - - - C5 B4 A4 G#4 | A4 - G#4 F4 E4 - - - | A4 - B4 - C5 - D5 C5 | B4 - - - G#4 - - - | "
        "C5 - B4 A4 E5 - - - | D5 C5 B4 C5 A4 - - - | A4 - D5 - C5 B4 A4 F4 | A4 - C5 - A4 - F4 - | "
        "E5 - D5 C5 B4 - C5 B4 | A4 - B4 C5 B4 A4 G#4 A4 | D5 - C5 - B4 A4 G#4 F4 | E4 - - - - - . .",
        2,
        Lead({.waveform = Waveform::Square,
              .pulseWidth = 0.22,
              .cutoff = 2600,
              .vibratoHz = 5.8,
              .vibratoDepth = 0.01,
              .vibratoDelay = 0.2,
              .breath = 0.12,
              .envelope = {0.03, 0.15, 0.8, 0.08},
              .seed = 18}),
        {.gain = 0.2, .pan = 0.2, .reverb = 0.3, .echo = 0.2});
    // One chord step and 31 holds make 32 steps, or 4 bars at 2 steps per beat, and three of them
    // fill the 12 bars. The drone has no third, so it sits under both major and minor chords.
    song.Add(Repeat("E2+B2 " + Repeat("-", 31), 3), 2,
             Pad({.waveform = Waveform::Saw, .detuneCents = 6, .cutoff = 550, .envelope = {1.5, 1.0, 0.9, 1.5}}),
             {.gain = 0.18, .reverb = 0.3});
    // The percussion runs at 4 steps per beat, so a bar takes 16 steps. The low stroke falls on
    // beats 1 and 3, and the higher drum fills in between.
    song.Add(Repeat("x . . . . . . . x . . . . . . . ", 12), 4, DrumDum(19), {.gain = 0.32, .reverb = 0.1});
    song.Add(Repeat(". . x . . . x . . . x? . x . x? x? ", 12), 4, DrumTek(20),
             {.gain = 0.49, .pan = 0.25, .reverb = 0.15});
    song.Add(Repeat("x? . . . x . . . x? . . . x . . . ", 12), 4, Tambourine(21), {.gain = 0.26, .pan = -0.45});
    // This pattern is two bars long, hence 6 repeats for 12 bars. The cymbal sounds on beat 1 of
    // the first bar and beat 4 of the second.
    song.Add(Repeat("E7? . . . . . . . . . . . . . . . | . . . . . . . . . . . . E7? . . . ", 6), 4, FingerCymbal(),
             {.gain = 0.21, .pan = 0.5, .reverb = 0.4});
    // Half a beat is one step of the tune, about 0.29 s, so the pipe's echoes land on its
    // following notes.
    return song.Mix({.reverb = {.roomSize = 0.55, .damping = 0.35},
                     .echo = {.seconds = song.beatSeconds() * 0.5, .feedback = 0.3, .tone = 2800},
                     .reverbLevel = 1.0,
                     .echoLevel = 0.9});
}

}  // namespace synth
