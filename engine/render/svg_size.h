#pragma once
// The size of an SVG document in user units: its viewBox, else its width and height attributes.
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace eng {

std::optional<Vec2> SvgUserSize(std::string_view svgText);

}  // namespace eng
