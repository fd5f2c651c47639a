#pragma once
// The HUD's number texts, and a text that is set only when its value changes: the controller
// reports the distance every frame, and an unchanged text must not cost a layout or an allocation.
#include <string_view>

namespace eng {
class Text;
}

namespace vs {

// "123.46M": two decimals, then the unit. Writes into buffer (at least 32 chars), returns the text.
std::string_view DistanceText(float distance, char (&buffer)[32]);
std::string_view NumberText(int number, char (&buffer)[32]);

// Sets the text only if it differs from what the text shows.
void SetTextIfChanged(eng::Text* text, std::string_view value);

}  // namespace vs
