/*
 * Fills lines greedily. WrapText splits the input at its own newlines, and WrapParagraph adds
 * tokens to a line until the measured width passes maxWidth. That width and the style must both be
 * in pixels.
 */
#include "engine/ui/text_wrap.h"

#include "engine/ui/utf8.h"

namespace eng {

namespace {

// Scripts written without spaces: a line may break before any of their characters.
bool BreaksAnywhere(char32_t c) {
    return c >= 0x2E80;
}

// The next piece that must stay on one line: a run of Latin letters, one space, or one Chinese character.
std::string_view NextToken(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    const char32_t first = DecodeUtf8(text, pos);
    if (first == ' ' || BreaksAnywhere(first)) return text.substr(start, pos - start);
    while (pos < text.size()) {
        // Decodes ahead on a copy of the position, so the character that ends the run is left for
        // the next call: "ab cd" gives "ab", " ", "cd".
        std::size_t next = pos;
        const char32_t c = DecodeUtf8(text, next);
        if (c == ' ' || BreaksAnywhere(c)) break;
        pos = next;
    }
    return text.substr(start, pos - start);
}

void TrimTrailingSpaces(std::string& line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

void WrapParagraph(Font& font, std::string_view paragraph, const TextStyle& style, float maxWidth, std::string& out) {
    std::string line, candidate;
    for (std::size_t pos = 0; pos < paragraph.size();) {
        const std::string_view token = NextToken(paragraph, pos);
        // Spaces at the start of a line are dropped, including any that indent the paragraph.
        if (line.empty() && token == " ") continue;
        candidate.assign(line).append(token);
        // An empty line takes its first token unmeasured, which is how an overlong word gets a
        // line to itself.
        if (line.empty() || MeasureText(font, candidate, style).x <= maxWidth) {
            line.swap(candidate);
            continue;
        }
        TrimTrailingSpaces(line);
        out.append(line).push_back('\n');
        line.assign(token == " " ? std::string_view{} : token);
    }
    TrimTrailingSpaces(line);
    out.append(line);
}

}  // namespace

// text must not point into out, which is cleared before text is read. Empty paragraphs survive:
// "a\n\nb" keeps its blank line.
void WrapText(Font& font, std::string_view text, const TextStyle& style, float maxWidth, std::string& out) {
    out.clear();
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        WrapParagraph(font, text.substr(start, end == std::string_view::npos ? end : end - start), style, maxWidth,
                      out);
        if (end == std::string_view::npos) return;
        out.push_back('\n');
        start = end + 1;
    }
}

}  // namespace eng
