#pragma once
// Text forms of values in the save file: decimal integers, floats with at most 7 significant
// digits (invariant culture), flags "true"/"false" (only exactly "true" is set).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vs::SaveText {

std::string FromInt(std::int64_t value);
std::string FromFloat(float value);
std::string FromFlag(bool value);
std::optional<int> ToInt(std::string_view text);
// A statistic that only grows: a number beyond the 64-bit range reads as the nearest limit.
std::optional<std::int64_t> ToCount(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
bool ToFlag(std::string_view text);

}  // namespace vs::SaveText
