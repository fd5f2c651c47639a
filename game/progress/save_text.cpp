/*
 * Converts values of the save to text and back. The number readers share Parse, which trims the
 * text and accepts it only if the whole rest is one number; a failure comes back as an empty
 * optional, so the caller picks the fallback. ToCount adds clamping and ToFloat refuses values
 * that aren't finite.
 */
#include "game/progress/save_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vs::SaveText {
namespace {
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " 42\n" first is 1 and last is 2, which gives two characters, "42".
    return text.substr(first, last - first + 1);
}

template <class T>
std::optional<T> Parse(std::string_view text, auto... format) {
    text = Trim(text);
    // from_chars takes a minus sign but no plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // "12abc" stops after the 2, short of the end, and is refused instead of read as 12.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
}  // namespace

std::string FromInt(std::int64_t value) { return std::to_string(value); }

std::string FromFloat(float value) {
    // Infinity and NaN are written as 0, since ToFloat would refuse them when read back.
    if (!std::isfinite(value)) value = 0;
    char buffer[32];
    // Seven digits turn 12345678 into 1.234568e+07, well within the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

std::string FromFlag(bool value) { return value ? "true" : "false"; }

std::optional<int> ToInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> ToCount(std::string_view text) {
    if (auto value = Parse<std::int64_t>(text)) return value;
    // Only digits, yet no value: beyond the range.
    text = Trim(text);
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // 9223372036854775808 is one too many for 64 bits and becomes 9223372036854775807.
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::optional<float> ToFloat(std::string_view text) {
    auto value = Parse<float>(text, std::chars_format::general);
    // from_chars also accepts words such as "inf" and "nan".
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

bool ToFlag(std::string_view text) { return text == "true"; }

}  // namespace vs::SaveText
