#pragma once
// Reads an SVG or PNG file into a surface. SVG is rasterised at kSvgPixelsPerUnit pixels per world
// unit, with kSvgUnitsPerWorldUnit viewBox units making one world unit.
#include <filesystem>

#include "engine/render/sdl_handles.h"

namespace eng {

inline constexpr float kSvgPixelsPerUnit = 200;
inline constexpr float kSvgUnitsPerWorldUnit = 100;
inline constexpr float kPngPixelsPerUnit = 100;

bool IsSvg(const std::filesystem::path& file);
// Null and one log line naming the file on failure. svgPixelsPerUnit sets the rasterising density
// of an SVG (large, soft backdrops need far fewer pixels than the playfield).
SurfacePtr LoadImageFile(const std::filesystem::path& file, float svgPixelsPerUnit = kSvgPixelsPerUnit);
// The same without the log line (SDL's error says why), safe to call from any thread.
SurfacePtr DecodeImageFile(const std::filesystem::path& file, float svgPixelsPerUnit = kSvgPixelsPerUnit);

}  // namespace eng
