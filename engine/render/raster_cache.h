#pragma once
// Images rasterised ahead of use, on any thread, so that loading their texture later only uploads
// the pixels. An entry is handed out once, and only while its file is as it was when rasterised.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/render/sdl_handles.h"

namespace eng {

// The density (pixels per world unit) an image file's texture is rasterised at.
float TextureDensity(const std::filesystem::path& file);

class RasterCache {
public:
    // Rasterises file as the texture loader would and keeps the result; false if it cannot (the
    // loader will then report why). Thread-safe; logs nothing.
    bool Prepare(const std::filesystem::path& file);
    // The prepared pixels of file, or null. Thread-safe.
    SurfacePtr Take(const std::filesystem::path& file);
    void Clear();

private:
    struct Stamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        SurfacePtr surface;
    };
    static bool StampOf(const std::filesystem::path& file, Stamp& out);

    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace eng
