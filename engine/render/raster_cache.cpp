/*
 * Decodes images early and keeps each surface under its path together with the file's write time
 * and size. Prepare takes that stamp before and after decoding, and Take compares it again, so
 * pixels of a changed file are not handed out.
 */
#include "engine/render/raster_cache.h"

#include "engine/render/image_file.h"
#include "engine/render/sprite_sidecar.h"

namespace eng {

float TextureDensity(const std::filesystem::path& file) {
    const float density = ReadSpriteSettings(file, true).pixelsPerUnit;
    // The sidecar's density counts only for SVG; decoding other formats ignores the value.
    return density > 0 && IsSvg(file) ? density : kSvgPixelsPerUnit;
}

bool RasterCache::StampOf(const std::filesystem::path& file, Stamp& out) {
    std::error_code error;
    out.written = std::filesystem::last_write_time(file, error);
    if (error) return false;
    out.size = std::filesystem::file_size(file, error);
    return !error;
}

bool RasterCache::Prepare(const std::filesystem::path& file) {
    Stamp before;
    if (!StampOf(file, before)) return false;
    SurfacePtr surface = DecodeImageFile(file, TextureDensity(file));
    Stamp after;
    // A file rewritten while it was read is left to the loader.
    if (!surface || !StampOf(file, after) || !(after == before)) return false;
    // Locked only now, so that several threads can decode at once. Preparing a file again replaces
    // its entry.
    std::lock_guard lock(mutex_);
    entries_[file.string()] = {before, std::move(surface)};
    return true;
}

SurfacePtr RasterCache::Take(const std::filesystem::path& file) {
    Entry entry;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(file.string());
        if (it == entries_.end()) return nullptr;
        entry = std::move(it->second);
        // Removed even if the stamp check below fails, since a stale entry is of no further use.
        entries_.erase(it);
    }
    Stamp now;
    return StampOf(file, now) && now == entry.stamp ? std::move(entry.surface) : nullptr;
}

void RasterCache::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace eng
