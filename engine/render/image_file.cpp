/*
 * Decodes an image file into a surface, choosing the path by extension: an SVG is read as text,
 * measured and rasterised at a computed pixel size, and anything else goes to IMG_Load.
 * LoadImageFile is DecodeImageFile plus the log line, so both give the same pixels.
 */
#include "engine/render/image_file.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/svg_size.h"

namespace eng {

namespace {
SurfacePtr LoadSvg(const std::filesystem::path& file, float pixelsPerUnit) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    const auto userSize = SvgUserSize(svg);
    if (!userSize) {
        // Stored as SDL's error so that LoadImageFile's message can report it through
        // IMG_GetError.
        SDL_SetError("no viewBox or width and height on the <svg> element");
        return nullptr;
    }
    // At 200 pixels per unit the scale is 200 / 100 = 2, so a 64 x 32 viewBox becomes 128 x 64
    // pixels. Tiny images still get at least one pixel each way.
    const float scale = pixelsPerUnit / kSvgUnitsPerWorldUnit;
    const int width = std::max(1, static_cast<int>(std::lround(userSize->x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(userSize->y * scale)));
    RWopsPtr source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    return SurfacePtr(source ? IMG_LoadSizedSVG_RW(source.get(), width, height) : nullptr);
}
}  // namespace

bool IsSvg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

SurfacePtr DecodeImageFile(const std::filesystem::path& file, float svgPixelsPerUnit) {
    return IsSvg(file) ? LoadSvg(file, svgPixelsPerUnit) : SurfacePtr(IMG_Load(file.c_str()));
}

SurfacePtr LoadImageFile(const std::filesystem::path& file, float svgPixelsPerUnit) {
    SurfacePtr surface = DecodeImageFile(file, svgPixelsPerUnit);
    if (!surface) Log::Error("cannot load image '" + file.string() + "': " + IMG_GetError());
    return surface;
}

}  // namespace eng
