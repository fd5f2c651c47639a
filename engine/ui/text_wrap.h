#pragma once
// Breaks text into lines no wider than a width, for the Text widget: Latin text breaks at spaces,
// Chinese text between any two characters. Existing "\n" breaks are kept; a single word wider than
// the width stays whole on its own line.
#include <string>
#include <string_view>

#include "engine/render/text_rasterizer.h"

namespace eng {

class Font;

void WrapText(Font& font, std::string_view text, const TextStyle& style, float maxWidth, std::string& out);

}  // namespace eng
