#pragma once
// The name the online ranking shows for the player: what the name field lets the player type, what
// the save may hold, and what the game server takes on a score upload.
#include <cstddef>
#include <string_view>

namespace vs {

// In code points.
inline constexpr std::size_t kPlayerNameLength = 32;

// Well-formed UTF-8 of at most kPlayerNameLength code points without a control character. Empty
// is accepted, as the server does.
bool IsAcceptedPlayerName(std::string_view name);

}  // namespace vs
