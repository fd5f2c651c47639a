/*
 * Turns JSON values into bools, numbers, strings, vectors and colors for component fields. A Read*
 * call goes through ReadField in the header, which looks up the key with FindField, picks the
 * ConvertJson overload by the type of out and reports the expected shape when conversion fails.
 * The converters assign out only after the whole value has passed. Links to other objects are read
 * as paths and resolved later, in a callback queued on the TemplateContext.
 */
#include "engine/resources/json_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace eng {
using nlohmann::json;

namespace {

// The numbers of an array of one of the allowed sizes; the rest of out stays.
template <std::size_t Max>
bool NumbersOf(const json& value, std::initializer_list<std::size_t> sizes, std::array<float, Max>& out) {
    // The size test also bounds the writes below, since callers list no size above Max. A failure
    // midway, as in [1, "x"], has already written out[0], so callers pass a scratch array rather
    // than their own output.
    if (!value.is_array() || std::find(sizes.begin(), sizes.end(), value.size()) == sizes.end()) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

bool ParseHexByte(std::string_view digits, float& out) {
    unsigned byte = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
    // from_chars stops at the first character that is not a hex digit, so the end test is what
    // refuses "1g". "80" gives 128 / 255, about 0.502.
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    out = static_cast<float>(byte) / 255.0f;
    return true;
}

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    Color color;
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    // Pairs start at 1, 3 and 5 in "#rrggbb"; the fourth, at 7, needs the 9-character form, and
    // without it a keeps the value Color starts with.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        if (!ParseHexByte(text.substr(1 + 2 * i, 2), *channels[i])) return false;
    }
    out = color;
    return true;
}

}  // namespace

bool ConvertJson(const json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ConvertJson(const json& value, int& out) {
    if (!value.is_number()) return false;
    // Every int is exact as a double, so range and wholeness checks there are exact too.
    const double number = value.get<double>();
    // NaN fails the first test because it differs from itself, and an infinity fails the range.
    // 3.0 becomes 3 and 2.5 is refused. The cast below is defined only for a value in range.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(number);
    return true;
}

bool ConvertJson(const json& value, float& out) {
    if (!value.is_number()) return false;
    out = value.get<float>();
    return true;
}

bool ConvertJson(const json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

bool ConvertJson(const json& value, Vec2& out) {
    std::array<float, 2> n{};
    if (!NumbersOf(value, {2}, n)) return false;
    out = {n[0], n[1]};
    return true;
}

bool ConvertJson(const json& value, Vec3& out) {
    // Seeding the third slot with out.z lets one assignment serve both sizes: [1, 2] over a z of 5
    // gives {1, 2, 5}.
    std::array<float, 3> n{0, 0, out.z};
    if (!NumbersOf(value, {2, 3}, n)) return false;
    out = {n[0], n[1], n[2]};
    return true;
}

bool ConvertJson(const json& value, Color& out) {
    if (value.is_string()) return ParseHexColor(value.get_ref<const std::string&>(), out);
    // Three numbers leave alpha at this 1, which also passes the range loop.
    std::array<float, 4> n{0, 0, 0, 1};
    if (!NumbersOf(value, {3, 4}, n)) return false;
    for (float channel : n) {
        if (channel < 0 || channel > 1) return false;
    }
    out = {n[0], n[1], n[2], n[3]};
    return true;
}

const json* FindField(const json& fields, std::string_view key) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(key);
    // The result points into fields, so it is valid only while that value lives unchanged.
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

std::string BadFieldMessage(std::string_view key, std::string_view expected) {
    return "field '" + std::string(key) + "' should be " + std::string(expected) + "; kept the default";
}

bool ReadBool(const json& fields, std::string_view key, bool& out, const TemplateContext& context) {
    return ReadField(fields, key, out, context, "true or false");
}
bool ReadInt(const json& fields, std::string_view key, int& out, const TemplateContext& context) {
    return ReadField(fields, key, out, context, "an integer");
}
bool ReadFloat(const json& fields, std::string_view key, float& out, const TemplateContext& context) {
    return ReadField(fields, key, out, context, "a number");
}
bool ReadString(const json& fields, std::string_view key, std::string& out, const TemplateContext& context) {
    return ReadField(fields, key, out, context, "a string");
}
bool ReadVec2(const json& fields, std::string_view key, Vec2& out, const TemplateContext& context) {
    return ReadField(fields, key, out, context, "[x, y]");
}
bool ReadVec3(const json& fields, std::string_view key, Vec3& out, const TemplateContext& context) {
    return ReadField(fields, key, out, context, "[x, y] or [x, y, z]");
}
bool ReadColor(const json& fields, std::string_view key, Color& out, const TemplateContext& context) {
    return ReadField(fields, key, out, context, "[r, g, b(, a)] in 0..1 or \"#rrggbb[aa]\"");
}

void DeferPathLink(std::string path, std::string_view key, TemplateContext& context,
                   std::function<bool(Transform&)> link) {
    // The callback runs later, so it owns its path and key; context is held by reference and must
    // still exist then.
    context.Defer([&context, link = std::move(link), path = std::move(path), key = std::string(key)] {
        Transform* object = context.Resolve(path);
        if (!object) {
            context.Report("field '" + key + "' names no object at '" + path + "'");
        } else if (!link(*object)) {
            context.Report("field '" + key + "': the object at '" + path + "' lacks the component");
        }
    });
}

bool DeferObjectLink(const json& fields, std::string_view key, TemplateContext& context,
                     std::function<bool(Transform&)> link) {
    std::string path;
    // ReadString has already reported a wrong shape, so nothing is queued and no second line
    // appears.
    if (!ReadString(fields, key, path, context)) return false;
    DeferPathLink(std::move(path), key, context, std::move(link));
    return true;
}

}  // namespace eng
