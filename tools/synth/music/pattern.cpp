/*
 * Splits pattern text into tokens and turns them into timed note events. ParsePattern and
 * PatternSteps share one tokenizer, so the step numbers of the events agree with the step count.
 */
#include "tools/synth/music/pattern.h"

#include <stdexcept>

#include "tools/synth/music/note.h"

namespace synth {
namespace {

constexpr double kAccentVelocity = 1.0;
constexpr double kSoftVelocity = 0.45;

template <class Visit>
void ForEachToken(std::string_view pattern, Visit visit) {
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t start = pattern.find_first_not_of(" \t\n|", pos);
        if (start == std::string_view::npos) return;
        const std::size_t end = std::min(pattern.find_first_of(" \t\n|", start), pattern.size());
        visit(pattern.substr(start, end - start));
        pos = end;
    }
}

NoteEvent ParseSounding(std::string_view token, int step) {
    NoteEvent event;
    event.step = step;
    // The suffix comes off before the notes are read, so in "C4+E4!" it applies to the whole
    // chord.
    if (token.back() == '!' || token.back() == '?') {
        event.velocity = token.back() == '!' ? kAccentVelocity : kSoftVelocity;
        token.remove_suffix(1);
    }
    if (token == "x") return event;
    // The <= lets an empty piece reach ParseNote, so "C4+" and a bare "!" are rejected.
    for (std::size_t start = 0; start <= token.size();) {
        const std::size_t plus = std::min(token.find('+', start), token.size());
        const std::optional<int> note = ParseNote(token.substr(start, plus - start));
        if (!note) throw std::invalid_argument("bad note in pattern token '" + std::string(token) + "'");
        event.notes.push_back(*note);
        start = plus + 1;
    }
    return event;
}

}  // namespace

std::vector<NoteEvent> ParsePattern(std::string_view pattern) {
    std::vector<NoteEvent> events;
    // True while a note or hit can be extended. "C4 - -" is one event of 3 steps; "C4 . -" throws
    // at step 2, because the rest ended the note.
    bool holding = false;
    int step = 0;
    ForEachToken(pattern, [&](std::string_view token) {
        if (token == "-") {
            if (!holding) throw std::invalid_argument("'-' at step " + std::to_string(step) + " holds nothing");
            ++events.back().steps;
        } else if (token == ".") {
            holding = false;
        } else {
            events.push_back(ParseSounding(token, step));
            holding = true;
        }
        ++step;
    });
    return events;
}

int PatternSteps(std::string_view pattern) {
    int steps = 0;
    ForEachToken(pattern, [&steps](std::string_view) { ++steps; });
    return steps;
}

std::string Repeat(std::string_view pattern, int times) {
    std::string out;
    // The space keeps the last token of one copy from joining the first of the next. Zero or
    // negative times gives an empty string.
    for (int i = 0; i < times; ++i) (out += pattern) += ' ';
    return out;
}

}  // namespace synth
