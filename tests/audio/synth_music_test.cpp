// The synthesiser's building blocks: note names, step patterns and seamless loops.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "tools/synth/dsp/space.h"
#include "tools/synth/music/note.h"
#include "tools/synth/music/pattern.h"

namespace synth {
namespace {

// Accepted names are an upper-case letter, an optional accidental and an octave; anything else has
// to come back empty rather than as a wrong pitch.
TEST(SynthNotes, NamesToMidiNumbers) {
    struct Case {
        const char* name;
        std::optional<int> midi;
    };
    // Octave n starts at 12 * (n + 1), so C0 is 12 and C4 is 60. The accidental shifts that number
    // afterwards: Cb4 is 59, below the C of its own octave, and E#4 is 65, the same key as F4.
    const Case cases[] = {{"A4", 69},
                          {"C4", 60},
                          {"F#3", 54},
                          {"Bb2", 46},
                          {"Cb4", 59},
                          {"E#4", 65},
                          {"C0", 12},
                          {"H4", std::nullopt},
                          {"C", std::nullopt},
                          {"C#", std::nullopt},
                          {"c4", std::nullopt},
                          {"C10", std::nullopt},
                          {"C4x", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseNote(c.name), c.midi) << c.name;
    EXPECT_DOUBLE_EQ(NoteFrequency(69), 440.0);
    // Note 60 lies nine semitones below 69: 440 * 2^(-9/12) is about 261.6256.
    EXPECT_NEAR(NoteFrequency(60), 261.6256, 1e-3);
}

TEST(SynthPatterns, StepsHoldsRestsChordsAndAccents) {
    // Steps count from 0 and a hold lengthens the event before it: C4 covers steps 0 to 2, the
    // rest is 3, the chord is 4, and x covers 5 and 6.
    const std::vector<NoteEvent> events = ParsePattern("C4 - - . | E4+G4! x? - .");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].step, 0);
    EXPECT_EQ(events[0].steps, 3);
    EXPECT_EQ(events[0].notes, std::vector<int>{60});
    EXPECT_EQ(events[1].step, 4);
    EXPECT_EQ(events[1].notes, (std::vector<int>{64, 67}));
    EXPECT_DOUBLE_EQ(events[1].velocity, 1.0);
    EXPECT_TRUE(events[2].notes.empty()) << "x is an unpitched hit";
    EXPECT_EQ(events[2].steps, 2);
    EXPECT_LT(events[2].velocity, events[0].velocity);
    EXPECT_EQ(PatternSteps("C4 - - . | E4+G4! x? - ."), 8) << "bar lines are not steps";
}

TEST(SynthPatterns, TyposFailLoudly) {
    // In order: a hold with nothing before it, a hold after a rest, an unknown letter, an
    // unfinished chord, and a chord whose second note is bad.
    for (const char* bad : {"- C4", "C4 . -", "Q4", "C4+", "C4+X9"}) {
        EXPECT_THROW(ParsePattern(bad), std::invalid_argument) << bad;
    }
}

// What rings past the end of a loop must come back at its start, or the seam clicks.
TEST(SynthLoops, TailsAndEffectsWrapAroundTheSeam) {
    constexpr std::size_t kPeriod = 1000;
    Signal notes(kPeriod + 50, 0.0);
    notes[kPeriod + 20] = 1.0;  // a tail sample past the end
    FoldLoop(notes, kPeriod);
    ASSERT_EQ(notes.size(), kPeriod);
    EXPECT_EQ(notes[20], 1.0);

    Signal period(kPeriod, 0.0);
    period[kPeriod - 10] = 1.0;
    // The delay is 100 samples, so the impulse at 990 repeats at 1090 and 1190, which wrap to 90
    // and 190.
    const EchoSettings echo{.seconds = 100 / kSampleRate, .feedback = 0.5, .tone = 20000, .pingPong = false};
    const Channels wet = ProcessPeriodic(period, [&](const Signal& in) { return Echo(in, echo); });
    ASSERT_EQ(wet[0].size(), kPeriod);
    EXPECT_GT(wet[0][90], 0.5) << "the first repeat lands after the seam, at the start of the loop";
    EXPECT_GT(wet[0][190], 0.2) << "and the second one too";
}

}  // namespace
}  // namespace synth
