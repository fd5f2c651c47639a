/*
 * Decodes one code point at a time; the prefix and backspace helpers step through text with the
 * same decoder, so they agree on where characters begin.
 */
#include "engine/ui/utf8.h"

namespace eng {

namespace {
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte announces; 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

// pos must be inside the text. A sequence that is cut short or lacks a continuation byte yields
// its lead byte alone, so pos moves on by at least one.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = SequenceLength(lead);
    if (pos + length > text.size()) length = 1;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) length = 1;
    }
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The mask strips the length bits: E4 B8 AD starts as 4, becomes 0x138, then 0x4E2D.
    char32_t code = length == 1 ? lead : lead & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    pos += length;
    return code;
}

std::size_t Utf8PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) DecodeUtf8(text, pos);
    return pos;
}

// Walks from the front to find where the last code point starts.
void Utf8PopBack(std::string& text) {
    std::size_t pos = 0, last = 0;
    while (pos < text.size()) {
        last = pos;
        DecodeUtf8(text, pos);
    }
    text.resize(last);
}

}  // namespace eng
