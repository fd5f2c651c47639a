#pragma once
// UTF-8 by code points, for character limits, backspace and line breaking of mixed Chinese and
// Latin text. Malformed bytes count as one code point each, so nothing is ever cut mid-sequence.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The code point starting at pos; advances pos past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
// The bytes taken by the first `count` code points (all of them if there are fewer).
std::size_t Utf8PrefixBytes(std::string_view text, std::size_t count);
// Removes the last code point, if any.
void Utf8PopBack(std::string& text);

}  // namespace eng
