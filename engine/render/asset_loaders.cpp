/*
 * Teaches the resource system to load textures, sprites and materials by resource path. A sprite
 * load finds its image file, obtains the texture through the same resource system, then reads the
 * image's settings to fix scale, pivot and borders. The texture loader prefers a surface taken
 * from the renderer's raster cache and loads the image file otherwise.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/material_file.h"
#include "engine/render/raster_cache.h"
#include "engine/render/registration.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sidecar.h"
#include "engine/resources/resources.h"

namespace eng {

namespace {
std::filesystem::path FindImage(const Resources& resources, std::string_view path, std::string_view type) {
    std::filesystem::path file = resources.Find(path, {".svg", ".png"});
    if (file.empty()) Log::Error(std::string(type) + " not found: '" + std::string(path) + "' (.svg or .png)");
    return file;
}

std::shared_ptr<Sprite> LoadSprite(Resources& resources, std::string_view path) {
    const std::filesystem::path file = FindImage(resources, path, "sprite");
    if (file.empty()) return nullptr;
    // Passes path rather than file; the texture loader resolves it with the same FindImage, so
    // both settle on the same image.
    std::shared_ptr<const Texture> texture = resources.Load<Texture>(path);
    if (!texture) return nullptr;
    const SpriteSettings settings = ReadSpriteSettings(file);
    const bool svg = IsSvg(file);
    // A positive setting wins; zero or less selects the default for the file type.
    const float pixelsPerUnit = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit
                                : svg                      ? kSvgPixelsPerUnit
                                                           : kPngPixelsPerUnit;
    // SVG borders are in user units, of which kSvgUnitsPerWorldUnit make one world unit.
    const float borderScale = svg ? pixelsPerUnit / kSvgUnitsPerWorldUnit : 1.0f;
    // PNG borders pass through unchanged. For an SVG, if kSvgUnitsPerWorldUnit were 100 and
    // pixelsPerUnit 200, a border of 10 would become 20 pixels.
    const Vec4& b = settings.border;
    return std::make_shared<Sprite>(texture, pixelsPerUnit, settings.pivot,
                                    Vec4{b.x * borderScale, b.y * borderScale, b.z * borderScale, b.w * borderScale});
}
}  // namespace

void RegisterRenderLoaders(Resources& resources, Renderer& renderer) {
    // The renderer is captured by reference, so it must outlive every use of this loader.
    resources.RegisterLoader<Texture>([&renderer](Resources& r, std::string_view path) -> std::shared_ptr<Texture> {
        const std::filesystem::path file = FindImage(r, path, "texture");
        if (file.empty()) return nullptr;
        SurfacePtr surface = renderer.rasterCache()->Take(file);
        if (!surface) surface = LoadImageFile(file, TextureDensity(file));
        return surface ? Texture::FromSurface(renderer, *surface, file.string()) : nullptr;
    });
    resources.RegisterLoader<Sprite>(LoadSprite);
    resources.RegisterLoader<Material>(LoadMaterial);
}

}  // namespace eng
