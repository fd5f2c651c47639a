#pragma once
// Helpers for component field loaders (ComponentRegistry::Register). None of them throws.
//
// Each Read* looks up fields[key]: absent or null leaves out as it is and returns false; the
// right shape sets out and returns true; a wrong shape leaves out as it is, returns false and
// reports one line naming the field and the template (TemplateContext::Report). So
//     ReadFloat(fields, "speed", component.speed, context);
// keeps the component's own default unless the template sets a valid value.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/resources/component_registry.h"

namespace eng {

// One JSON value to a C++ value; false (out unchanged) when it has another shape.
bool ConvertJson(const nlohmann::json& value, bool& out);
bool ConvertJson(const nlohmann::json& value, int& out);    // an integer, or a whole number in range
bool ConvertJson(const nlohmann::json& value, float& out);  // any number
bool ConvertJson(const nlohmann::json& value, std::string& out);
bool ConvertJson(const nlohmann::json& value, Vec2& out);   // [x, y]
bool ConvertJson(const nlohmann::json& value, Vec3& out);   // [x, y, z], or [x, y] keeping out.z
bool ConvertJson(const nlohmann::json& value, Color& out);  // [r, g, b] or [r, g, b, a] in 0..1, "#rrggbb[aa]"

// fields[key], or null when fields is not an object or the key is absent or null.
const nlohmann::json* FindField(const nlohmann::json& fields, std::string_view key);
std::string BadFieldMessage(std::string_view key, std::string_view expected);
template <class Reporter>
void ReportBadField(const Reporter& reporter, std::string_view key, std::string_view expected) {
    reporter.Report(BadFieldMessage(key, expected));
}

// The lookup, conversion and report behind every Read*; reporter is anything with
// Report(problem), such as a TemplateContext. expected describes the right shape.
template <class T, class Reporter>
bool ReadField(const nlohmann::json& fields, std::string_view key, T& out, const Reporter& reporter,
               std::string_view expected) {
    const nlohmann::json* value = FindField(fields, key);
    if (!value) return false;
    if (ConvertJson(*value, out)) return true;
    ReportBadField(reporter, key, expected);
    return false;
}

bool ReadBool(const nlohmann::json& fields, std::string_view key, bool& out, const TemplateContext& context);
bool ReadInt(const nlohmann::json& fields, std::string_view key, int& out, const TemplateContext& context);
bool ReadFloat(const nlohmann::json& fields, std::string_view key, float& out, const TemplateContext& context);
bool ReadString(const nlohmann::json& fields, std::string_view key, std::string& out, const TemplateContext& context);
bool ReadVec2(const nlohmann::json& fields, std::string_view key, Vec2& out, const TemplateContext& context);
bool ReadVec3(const nlohmann::json& fields, std::string_view key, Vec3& out, const TemplateContext& context);
bool ReadColor(const nlohmann::json& fields, std::string_view key, Color& out, const TemplateContext& context);

// A name from a table of {name, value} pairs, e.g.
//     static constexpr std::pair<std::string_view, Anchor> kAnchors[] = {{"Left", Anchor::Left}, ...};
template <class E, class Table>
bool ReadEnum(const nlohmann::json& fields, std::string_view key, E& out, const Table& names,
              const TemplateContext& context) {
    const nlohmann::json* value = FindField(fields, key);
    if (!value) return false;
    if (value->is_string()) {
        for (const auto& [name, entry] : names) {
            if (name == value->get_ref<const std::string&>()) {
                out = entry;
                return true;
            }
        }
    }
    std::string expected = "one of";
    for (const auto& entry : names) expected += " \"" + std::string(entry.first) + "\"";
    ReportBadField(context, key, expected);
    return false;
}

// Once the whole instance exists, hands the object at the slash path (see TemplateContext::Resolve)
// to link, which returns false when the object does not fit. A path naming no object, or an
// object that does not fit, is reported as a problem of field key.
void DeferPathLink(std::string path, std::string_view key, TemplateContext& context,
                   std::function<bool(Transform&)> link);
// DeferPathLink for the path in fields[key]. True when a path was read.
bool DeferObjectLink(const nlohmann::json& fields, std::string_view key, TemplateContext& context,
                     std::function<bool(Transform&)> link);

// The object at the path in fields[key], stored into out (Transform* or Ref<Transform>) before any
// component of the instance wakes. out must outlive the instantiation (a component field does).
template <class Slot>
bool ReadObjectRef(const nlohmann::json& fields, std::string_view key, Slot& out, TemplateContext& context) {
    return DeferObjectLink(fields, key, context, [&out](Transform& object) {
        out = &object;
        return true;
    });
}

// The component T of the object at the path in fields[key], stored into out (T* or Ref<T>).
template <class T, class Slot>
bool ReadComponentRef(const nlohmann::json& fields, std::string_view key, Slot& out, TemplateContext& context) {
    return DeferObjectLink(fields, key, context, [&out](Transform& object) {
        T* component = object.gameObject().GetComponent<T>();
        if (component) out = component;
        return component != nullptr;
    });
}

}  // namespace eng
