#pragma once
// Reading members of JSON from outside: a member that is missing, of the wrong type or out of range
// reads as null, never as an exception.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zt::JsonRead {

// Parses without throwing; null for text that is not JSON.
template <class Json = nlohmann::json>
std::optional<Json> Parse(std::string_view text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// The member of an object, or null (also when value is not an object).
const nlohmann::json* Member(const nlohmann::json& value, std::string_view key);
// A string as is, an integer in decimal, another number as JSON writes it; else empty.
std::string ScalarText(const nlohmann::json& value);
std::optional<std::string> String(const nlohmann::json& object, std::string_view key);
// An integer member that fits 32 bits.
std::optional<std::int32_t> Int32(const nlohmann::json& object, std::string_view key);
// A finite number member that fits a float.
std::optional<float> Float(const nlohmann::json& object, std::string_view key);
// JSON text; bytes that are not UTF-8 are replaced instead of throwing.
std::string Dump(const nlohmann::json& value);

}  // namespace zt::JsonRead
