#pragma once
// The folder where the game keeps its save, preferences and device id.
#include <filesystem>
#include <optional>

#include "engine/platform/environment.h"

namespace eng {

// overrideFolder (from --data-dir) when not empty, else $XDG_DATA_HOME/vineswing, else
// ~/.local/share/vineswing. Relative XDG_DATA_HOME values are ignored, as the XDG rules say.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& overrideFolder, const Environment& environment);

// $HOME, else the user's home from the password database, else ".".
std::filesystem::path HomeFolder(const Environment& environment);

// Creates the folder (and its parents) if missing; logs and returns false if that fails.
bool EnsureFolder(const std::filesystem::path& folder);

}  // namespace eng
