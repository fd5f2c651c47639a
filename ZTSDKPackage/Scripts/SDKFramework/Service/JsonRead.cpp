/*
 * Reads JSON whose shape is not guaranteed. String, Int32 and Float find their value through
 * Member and check its stored type before converting, so a mismatch gives null where get would
 * throw. ScalarText and Dump turn values into text.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Service/JsonRead.h"

#include <cmath>
#include <limits>

namespace zt::JsonRead {

const nlohmann::json* Member(const nlohmann::json& value, std::string_view key) {
    if (!value.is_object()) return nullptr;
    auto it = value.find(key);
    // The pointer refers into value, so it is good only while value lives unchanged. A member
    // holding JSON null is still found.
    return it == value.end() ? nullptr : &*it;
}

std::string ScalarText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Tested first because is_number_integer is also true for unsigned values, and reading
    // 18446744073709551615 as signed would give -1.
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number_float()) return Dump(value);
    return {};
}

std::optional<std::string> String(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* member = Member(object, key);
    if (!member || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

std::optional<std::int32_t> Int32(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* member = Member(object, key);
    if (!member) return std::nullopt;
    if (member->is_number_unsigned()) {
        const auto v = member->get<std::uint64_t>();
        // Compared at 64 bits, before narrowing: 2147483647 passes, while 4294967295 gives null
        // instead of wrapping to -1.
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    // Refuses anything stored as a float, even 3.0.
    if (!member->is_number_integer()) return std::nullopt;
    const auto v = member->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::optional<float> Float(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* member = Member(object, key);
    if (!member || !member->is_number()) return std::nullopt;
    const double v = member->get<double>();
    // 1e39 fits a double but not a float, and converting it would be undefined behaviour.
    if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

std::string Dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zt::JsonRead
