#pragma once
// The desktop's folder for the player's pictures, as the XDG user directories name it.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/environment.h"

namespace eng {

// XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs when unset or
// relative), "$HOME/..." or an absolute path; else ~/Pictures.
std::filesystem::path ResolvePicturesFolder(const Environment& environment);
// The pictures folder a user-dirs file's text names, if it names one the format allows.
std::optional<std::filesystem::path> PicturesFolderIn(std::string_view userDirs, const Environment& environment);

}  // namespace eng
