/*
 * Formats HUD numbers into a caller's buffer and returns views of it, valid only until that buffer
 * is reused or goes out of scope.
 */
#include "game/hud/hud_numbers.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/text.h"

namespace vs {
namespace {

std::string_view Written(int length, char (&buffer)[32]) {
    if (length < 0) return {};
    // snprintf returns the length it wanted, not what it wrote: a 43-character distance is cut to
    // the 31 that fit before the terminator.
    return {buffer, static_cast<std::size_t>(std::min<int>(length, sizeof(buffer) - 1))};
}

}  // namespace

std::string_view DistanceText(float distance, char (&buffer)[32]) {
    // A broken distance shows as none rather than as "nanM".
    const double shown = std::isfinite(distance) ? distance : 0.0;
    return Written(std::snprintf(buffer, sizeof(buffer), "%.2fM", shown), buffer);
}

std::string_view NumberText(int number, char (&buffer)[32]) {
    return Written(std::snprintf(buffer, sizeof(buffer), "%d", number), buffer);
}

void SetTextIfChanged(eng::Text* text, std::string_view value) {
    if (!text || text->text() == value) return;
    text->SetText(std::string(value));
}

}  // namespace vs
