// Cavern: D minor, 90 BPM, 8 bars. Deep and glassy: crystal bells echoing off the walls, a sub
// drone, a dark pad, an ocarina in the second half, drips and a distant drum.
#include "tools/synth/music/pattern.h"
#include "tools/synth/music/percussion.h"
#include "tools/synth/music/song.h"
#include "tools/synth/sounds/sounds.h"

namespace synth {

// Each Add lays one part over the whole song. Patterns run at 2 steps per beat, so the 8 steps
// between bar lines make 4 beats, and 8 bars at 90 BPM last about 21.3 s. The parts are written to
// the same 8 bars so that they stay on the chords listed below.
Channels CavernMusic() {
    Song song(90, 8);
    // Dm | Bb | Gm | A | Dm | Bb | Gm | A7
    song.Add(
        "D5 . A5 . F5 . E5 . | D5 . F5 . Bb5 . A5 . | D5 . G5 . Bb5 . A5 . | C#5 . E5 . A5 . G5 . | "
        "D5 . A5 . F5 . E5 . | D5 . F5 . Bb5 . A5 . | D5 . G5 . Bb5 . A5 . | C#5 . E5 . G5 . A5 .",
        2, Bell({.ratio = 3.5, .index = 1.6, .indexDecay = 0.3, .ring = 1.1, .damp = 0.6}),
        {.gain = 0.26, .pan = 0.3, .reverb = 0.45, .echo = 0.45});
    // The first four bars are spelled out as rests, so the tune enters at bar 5 while the pattern
    // still spans the song.
    song.Add(
        ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . | "
        "A4 - - - - - F4 - | D5 - - - - - C5 - | Bb4 - - - A4 - G4 - | A4 - - - - - - -",
        2,
        Lead({.waveform = Waveform::Sine,
              .cutoff = 3000,
              .vibratoHz = 4.6,
              .vibratoDepth = 0.008,
              .vibratoDelay = 0.35,
              .breath = 0.18,
              .envelope = {0.09, 0.3, 0.8, 0.3},
              .seed = 14}),
        {.gain = 0.32, .pan = -0.2, .reverb = 0.55, .echo = 0.2});
    // The chords change by small moves: Dm to Bb only shifts A3 to Bb3. The last bar has G3 where
    // bar 4 had A3, and with the A1 below it makes the A7 that leads back to Dm.
    song.Add(
        "D3+F3+A3 - - - - - - - | D3+F3+Bb3 - - - - - - - | D3+G3+Bb3 - - - - - - - | C#3+E3+A3 - - - - - - - | "
        "D3+F3+A3 - - - - - - - | D3+F3+Bb3 - - - - - - - | D3+G3+Bb3 - - - - - - - | C#3+E3+G3 - - - - - - -",
        2, Pad({.waveform = Waveform::Saw, .detuneCents = 10, .cutoff = 700, .envelope = {0.9, 1.0, 0.85, 1.2}}),
        {.gain = 0.18, .reverb = 0.5});
    song.Add(
        "D2 - - - - - - - | Bb1 - - - - - - - | G1 - - - - - - - | A1 - - - - - - - | "
        "D2 - - - - - - - | Bb1 - - - - - - - | G1 - - - - - - - | A1 - - - - - - -",
        2, Pad({.waveform = Waveform::Sine, .detuneCents = 3, .cutoff = 400, .envelope = {0.3, 0.8, 0.9, 0.6}}),
        {.gain = 0.52});
    // The drips fall on a different step from one bar to the next and skip bar 4, so they suggest
    // no beat.
    song.Add(
        ". . . . . A6 . . | . . D7 . . . . . | . . . . . . . F6 | . . . . . . . . | "
        ". . . A6? . . . . | . . . . . . C7 . | . . D6 . . . . . | . . . . . E7? . .",
        2, WaterDrop(), {.gain = 0.59, .pan = -0.45, .reverb = 0.6, .echo = 0.5});
    song.Add(Repeat("x . . . . . x? . ", 8), 2, LowTom(15), {.gain = 0.3, .reverb = 0.35});
    // Three quarters of a beat is 0.5 s here, or one and a half pattern steps: the first echo
    // falls between steps and the second lands on one. Taking the delay from beatSeconds() keeps
    // this true at another tempo.
    return song.Mix({.reverb = {.roomSize = 0.92, .damping = 0.3},
                     .echo = {.seconds = song.beatSeconds() * 0.75, .feedback = 0.45, .tone = 2400},
                     .reverbLevel = 1.3,
                     .echoLevel = 0.9});
}

}  // namespace synth
