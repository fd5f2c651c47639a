#pragma once
// The optional "<name>.sprite.json" beside an image: pivot, border and pixel density.
#include <filesystem>

#include "engine/core/math.h"

namespace eng {

struct SpriteSettings {
    Vec2 pivot{0.5f, 0.5f};
    Vec4 border;              // left, bottom, right, top in the file's units (SVG user units or PNG pixels)
    float pixelsPerUnit = 0;  // 0: the image type's default
};

std::filesystem::path SidecarPath(const std::filesystem::path& image);
// Defaults when there is no sidecar; a broken one logs one line naming it and keeps the defaults
// of the fields it could not read. A quiet read (the texture loader's, which only wants the
// density) leaves the report to the sprite loader's read.
SpriteSettings ReadSpriteSettings(const std::filesystem::path& image, bool quiet = false);

}  // namespace eng
