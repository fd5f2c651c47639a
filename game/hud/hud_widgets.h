#pragma once
// The HUD's fixed pieces as they stand on the screen, for the pieces that move to keep off them.
#include <cstddef>
#include <span>

#include "engine/core/math.h"

namespace vs {

class GameUI;

// Room for the fixed pieces and the warnings of a burst of bullets.
constexpr std::size_t kMaxHudWidgets = 24;

// Screen boxes of the distance, its bar, the coins, the buttons, the meters, the combo's place
// (kept whether or not a combo shows, so nothing jumps when one starts), the prompts and the
// bullet warnings that are shown; returns how many it wrote.
std::size_t HudWidgetBoxes(const GameUI& hud, std::span<eng::Rect> out);

}  // namespace vs
