#pragma once

namespace vs {

// Stored by number in the save game, so the values are fixed.
enum class MapType { None = -1, Forest = 0, Desert = 1, Cavern = 2 };

}  // namespace vs
