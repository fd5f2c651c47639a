// Menu: F major, 100 BPM, 8 bars. Warm and unhurried: marimba arpeggios, a music-box bell tune,
// a soft pad, a round bass and a brushed shaker.
#include "tools/synth/music/pattern.h"
#include "tools/synth/music/percussion.h"
#include "tools/synth/music/song.h"
#include "tools/synth/sounds/sounds.h"

namespace synth {

// Eight bars of 4 beats at 100 BPM last 19.2 s. The marimba, pad and bass all follow the chord
// list below and must change together. In the last bar the marimba runs down to Bb4, the seventh
// of C, which leads back to the opening F.
Channels MenuMusic() {
    Song song(100, 8);
    // Eighths: F | Am | Bb | C | F | Dm | Bb | C
    song.Add(
        "F4 C5 A4 C5 F5 C5 A4 C5 | E4 C5 A4 C5 E5 C5 A4 C5 | D4 Bb4 F4 Bb4 D5 Bb4 F4 Bb4 | "
        "E4 C5 G4 C5 E5 C5 G4 C5 | F4 C5 A4 C5 F5 C5 A4 C5 | D4 A4 F4 A4 D5 A4 F4 A4 | "
        "D4 Bb4 F4 Bb4 D5 Bb4 F4 Bb4 | E4 C5 G4 C5 E5 D5 C5 Bb4",
        2, Marimba(), {.gain = 0.17, .pan = -0.25, .reverb = 0.25});
    song.Add(
        "C6 - A5 - F5 - G5 A5 | E5 - - - . . C5 E5 | D5 - F5 - Bb5 - A5 G5 | G5 - - - . . . . | "
        "C6 - A5 - F5 - G5 A5 | F5 - D5 - A5 - G5 F5 | D5 - F5 - G5 - A5 Bb5 | G5 - - - E5 - - -",
        2, Bell({.ratio = 4.0, .index = 1.1, .indexDecay = 0.15, .ring = 0.7, .damp = 0.25}),
        {.gain = 0.34, .pan = 0.2, .reverb = 0.35, .echo = 0.25});
    // The chords are inverted to stay close together: F to Am only moves F4 to E4, and F to Dm
    // only moves C4 to D4. The bass supplies the roots.
    song.Add(
        "A3+C4+F4 - - - - - - - | A3+C4+E4 - - - - - - - | Bb3+D4+F4 - - - - - - - | G3+C4+E4 - - - - - - - | "
        "A3+C4+F4 - - - - - - - | A3+D4+F4 - - - - - - - | Bb3+D4+F4 - - - - - - - | G3+C4+E4 - - - - - - -",
        2, Pad({.waveform = Waveform::Triangle, .detuneCents = 7, .cutoff = 1600, .envelope = {0.5, 0.8, 0.8, 0.6}}),
        {.gain = 0.17, .reverb = 0.4});
    // Root and fifth take half a bar each. The last bar breaks the pattern with E2 and G2, the
    // notes on either side of the F2 that opens the loop.
    song.Add(
        "F2 - - - C3 - - - | A2 - - - E2 - - - | Bb2 - - - F2 - - - | C3 - - - G2 - - - | "
        "F2 - - - C3 - - - | D3 - - - A2 - - - | Bb2 - - - F2 - - - | C3 - - - E2 - G2 -",
        2, Bass({}), {.gain = 0.25});
    song.Add(Repeat("x? x x? x x? x x? x", 8), 2, Shaker(3), {.gain = 0.34, .pan = 0.35, .reverb = 0.1});
    song.Add(Repeat("x . . . x? . . . ", 8), 2, Kick(), {.gain = 0.34});
    // The echo comes after 0.45 s, or one and a half eighths, so the bell's first repeat fills the
    // gap between its notes.
    return song.Mix({.reverb = {.roomSize = 0.7, .damping = 0.45},
                     .echo = {.seconds = song.beatSeconds() * 0.75, .feedback = 0.3},
                     .reverbLevel = 1.0,
                     .echoLevel = 1.0});
}

}  // namespace synth
