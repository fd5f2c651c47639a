#pragma once
// The game's typeface, opened with SDL2_ttf once per pixel size and style (then cached). The file
// is read once, so a new size later costs no file access.
// FindDefault asks fontconfig for a face that covers both Chinese and Latin text, preferring
// "WenQuanYi Micro Hei" (Debian package fonts-wqy-microhei).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sdl_handles.h"

namespace eng {

class Font {
public:
    static std::unique_ptr<Font> FindDefault(std::string& error);
    static std::unique_ptr<Font> FromFile(const std::filesystem::path& file, int faceIndex, std::string& error);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // The face at that pixel size, bold or not, with an outline of `outline` pixels (0 for none);
    // null (and one log line) if SDL_ttf cannot open it.
    TTF_Font* Face(int pixelSize, bool bold = false, int outline = 0);
    const std::filesystem::path& file() const { return file_; }

private:
    Font(std::filesystem::path file, int faceIndex) : file_(std::move(file)), faceIndex_(faceIndex) {}
    FontPtr Open(int pixelSize) const;

    struct Entry {
        int pixelSize;
        bool bold;
        int outline;
        FontPtr face;
    };
    std::filesystem::path file_;
    int faceIndex_;
    std::string bytes_;  // the file, read by the faces as they need it
    std::vector<Entry> faces_;
};

}  // namespace eng
