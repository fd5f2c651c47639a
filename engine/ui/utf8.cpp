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

// Whether the sequence DecodeUtf8 read as `code` from `length` bytes is well formed.
bool IsWellFormed(char32_t code, std::size_t length) {
    static constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // A single byte past ASCII is stray (or a sequence cut short).
    if (length == 1) return code < 0x80;
    return code >= kSmallestOfLength[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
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

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) DecodeUtf8(text, pos);
    return count;
}

std::size_t Utf8NextBoundary(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    DecodeUtf8(text, pos);
    return pos;
}

// From the start: a continuation byte alone cannot tell whether its lead is well formed.
std::size_t Utf8PreviousBoundary(std::string_view text, std::size_t pos) {
    std::size_t at = 0, last = 0;
    while (at < pos && at < text.size()) {
        last = at;
        DecodeUtf8(text, at);
    }
    return last;
}

void Utf8PopBack(std::string& text) {
    text.resize(Utf8PreviousBoundary(text, text.size()));
}

bool IsPlainTextLine(std::string_view text, std::size_t maxCodePoints) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        const std::size_t start = pos;
        const char32_t code = DecodeUtf8(text, pos);
        if (count == maxCodePoints || !IsWellFormed(code, pos - start) || IsControl(code)) return false;
    }
    return true;
}

}  // namespace eng
