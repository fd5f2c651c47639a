#pragma once
// UTF-8 by code points, for character limits, caret moves, backspace and line breaking of mixed
// Chinese and Latin text. Malformed bytes count as one code point each, so nothing is ever cut
// mid-sequence; IsPlainTextLine is the strict check for text that must be well formed.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The code point starting at pos; advances pos past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
// The bytes taken by the first `count` code points (all of them if there are fewer).
std::size_t Utf8PrefixBytes(std::string_view text, std::size_t count);
// How many code points the text has.
std::size_t Utf8Length(std::string_view text);
// Where the code point after the one starting at pos starts; the text's size at its end.
std::size_t Utf8NextBoundary(std::string_view text, std::size_t pos);
// Where the code point before pos starts; 0 at the start.
std::size_t Utf8PreviousBoundary(std::string_view text, std::size_t pos);
// Removes the last code point, if any.
void Utf8PopBack(std::string& text);

// Well-formed UTF-8 (no stray or cut-off bytes, overlong forms, surrogates or code points past
// U+10FFFF), no control character (C0, DEL or C1), at most maxCodePoints code points.
bool IsPlainTextLine(std::string_view text, std::size_t maxCodePoints);

}  // namespace eng
