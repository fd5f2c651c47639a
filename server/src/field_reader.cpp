/*
 * Turns form text into checked values and keeps the key of the first field that fails. The readers
 * fetch their value through Raw, which marks a missing required field, then test the text and mark
 * the key themselves. A failure does not stop the reading, so a returned empty string or 0 means
 * nothing until ok() has been asked.
 */
#include "server/src/field_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vserver {
namespace {

bool IsTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

}  // namespace

// The lead byte gives the sequence length and the top bits, and each following byte adds six more.
// The bytes C3 A9 give 0x03, then (0x03 << 6) | 0x29 = 0xE9, counted as one code point. An empty
// text counts 0.
std::optional<std::size_t> CountUtf8CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2;
            point = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            point = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused before its bytes are read.
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return std::nullopt;
            point = (point << 6) | (next & 0x3f);
        }
        // Indexed by sequence length. C0 80 decodes to 0, below the 0x80 that two bytes must
        // reach, so it is refused as overlong.
        constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallestOfLength[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
            return std::nullopt;
        }
        i += length;
    }
    return count;
}

std::optional<std::string_view> FieldReader::Raw(std::string_view key, Presence presence) {
    const std::optional<std::string_view> value = form_.Get(key);
    if (!value && presence == Presence::Required) MarkBad(key);
    return value;
}

void FieldReader::MarkBad(std::string_view key) {
    // Later failures leave the first key in place, so the order in which a handler reads its
    // fields decides which one the reply names.
    if (firstBad_.empty()) firstBad_ = key;
}

std::string FieldReader::Text(std::string_view key, std::size_t maxCodePoints, Presence presence) {
    const std::optional<std::string_view> value = Raw(key, presence);
    if (!value) return {};
    const std::optional<std::size_t> points = CountUtf8CodePoints(*value);
    // The limit is in code points, so a text of 32 may take up to 128 bytes. Testing single bytes
    // for control characters is enough, because every byte of a longer sequence is 0x80 or above.
    if (!points || *points > maxCodePoints || HasControlCharacter(*value)) {
        MarkBad(key);
        return {};
    }
    return std::string(*value);
}

std::string FieldReader::Token(std::string_view key, std::size_t maxLength, Presence presence) {
    const std::optional<std::string_view> value = Raw(key, presence);
    if (!value) return {};
    // Emptiness needs its own test, since all_of is true for an empty range. An optional token may
    // be absent, but one sent empty is bad.
    if (value->empty() || value->size() > maxLength || !std::all_of(value->begin(), value->end(), IsTokenChar)) {
        MarkBad(key);
        return {};
    }
    return std::string(*value);
}

std::string FieldReader::Digits(std::string_view key, std::size_t length) {
    const std::optional<std::string_view> value = Raw(key, Presence::Required);
    if (!value) return {};
    if (value->size() != length ||
        !std::all_of(value->begin(), value->end(), [](char c) { return c >= '0' && c <= '9'; })) {
        MarkBad(key);
        return {};
    }
    return std::string(*value);
}

int FieldReader::Int(std::string_view key, int min, int max) {
    const std::optional<std::string_view> value = Raw(key, Presence::Required);
    if (!value) return 0;
    int number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    // Parsing stops at the first character that does not fit, so "12x" leaves stop before end and
    // is refused. A number too large for int sets error.
    if (value->empty() || error != std::errc() || stop != end || number < min || number > max) {
        MarkBad(key);
        return 0;
    }
    return number;
}

double FieldReader::Score(std::string_view key) {
    const std::optional<std::string_view> value = Raw(key, Presence::Required);
    if (!value) return 0;
    double number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number, std::chars_format::general);
    // from_chars also accepts "inf" and "nan". The finite test is needed for the latter, because
    // NaN passes both range comparisons.
    if (value->empty() || error != std::errc() || stop != end || !std::isfinite(number) || number < 0 ||
        number > kMaxScore) {
        MarkBad(key);
        return 0;
    }
    return number == 0 ? 0.0 : number;  // no negative zero in the ranking
}

}  // namespace vserver
