#pragma once
// The values a clip track can drive.
#include <optional>
#include <string_view>

namespace eng {

enum class AnimProperty {
    LocalPositionX,
    LocalPositionY,
    LocalRotation,
    LocalScaleX,
    LocalScaleY,
    ColorAlpha,  // of the target's colour component (see PropertyBindings)
    Color,
    Active,  // of the target object; always stepped
};

// Names as written in clip files: "localPosition.x", "localPosition.y", "localRotation",
// "localScale.x", "localScale.y", "color.a", "color", "active".
std::optional<AnimProperty> ParseAnimProperty(std::string_view name);
std::string_view AnimPropertyName(AnimProperty property);

constexpr bool IsColorProperty(AnimProperty p) {
    return p == AnimProperty::ColorAlpha || p == AnimProperty::Color;
}

}  // namespace eng
