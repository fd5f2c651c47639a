/*
 * Translates between animated properties and their clip-file names by scanning one table in both
 * directions.
 */
#include "engine/anim/anim_property.h"

#include <utility>

namespace eng {
namespace {

// A new AnimProperty needs a row here: without one its name cannot be parsed and AnimPropertyName
// returns an empty view.
constexpr std::pair<std::string_view, AnimProperty> kNames[] = {
    {"localPosition.x", AnimProperty::LocalPositionX},
    {"localPosition.y", AnimProperty::LocalPositionY},
    {"localRotation", AnimProperty::LocalRotation},
    {"localScale.x", AnimProperty::LocalScaleX},
    {"localScale.y", AnimProperty::LocalScaleY},
    {"color.a", AnimProperty::ColorAlpha},
    {"color", AnimProperty::Color},
    {"active", AnimProperty::Active},
};

}  // namespace

// The whole name must match, case included, so "color" and "color.a" stay distinct.
std::optional<AnimProperty> ParseAnimProperty(std::string_view name) {
    for (const auto& [text, property] : kNames) {
        if (text == name) return property;
    }
    return std::nullopt;
}

std::string_view AnimPropertyName(AnimProperty property) {
    for (const auto& [text, p] : kNames) {
        if (p == property) return text;
    }
    return {};
}

}  // namespace eng
