/*
 * Finds a font file through fontconfig, reads it whole into memory and opens SDL_ttf faces from
 * that buffer on demand. FindDefault picks a file and face index and hands them to FromFile, which
 * opens one face as a test before giving out a Font. Face then answers from the list of opened
 * faces and calls Open for a combination not yet in it. The faces read from the shared buffer, so
 * it must stay unchanged until the last one is closed.
 */
#include "engine/render/font.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace eng {

namespace {
constexpr const char* kPreferredFamily = "WenQuanYi Micro Hei";
constexpr const char* kFontPackage = "fonts-wqy-microhei";
constexpr FcChar32 kChineseProbe = 0x4E2D;  // 中
constexpr FcChar32 kLatinProbe = 'A';

struct FcDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
    void operator()(FcFontSet* p) const { FcFontSetDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, FcDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FcDeleter>;

bool CoversChineseAndLatin(const FcPattern& font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(&font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    return FcCharSetHasChar(chars, kChineseProbe) && FcCharSetHasChar(chars, kLatinProbe);
}

// Keeps SDL_ttf initialised while any font lives (TTF_Init counts its callers).
bool AcquireTtf(std::string& error) {
    if (TTF_Init() == 0) return true;
    error = std::string("cannot initialise SDL_ttf: ") + TTF_GetError();
    return false;
}
}  // namespace

std::unique_ptr<Font> Font::FindDefault(std::string& error) {
    const std::string missing =
        std::string("no font with Chinese glyphs found through fontconfig; install the package ") + kFontPackage;
    if (!FcInit()) {
        error = "cannot initialise fontconfig; " + missing;
        return nullptr;
    }
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kPreferredFamily));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    // FcFontSort expects a pattern that has been through both substitutions: the configuration's
    // rules first, then defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    FontSetPtr fonts(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
    if (!fonts) {
        error = missing;
        return nullptr;
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        const FcPattern& candidate = *fonts->fonts[i];
        FcChar8* file = nullptr;
        int index = 0;
        // The sort also returns fonts that only resemble the request, so this glyph test decides,
        // not the family name. The first font to pass it and name a file is taken.
        if (!CoversChineseAndLatin(candidate) || FcPatternGetString(&candidate, FC_FILE, 0, &file) != FcResultMatch) {
            continue;
        }
        FcPatternGetInteger(&candidate, FC_INDEX, 0, &index);
        return FromFile(reinterpret_cast<const char*>(file), index, error);
    }
    error = missing;
    return nullptr;
}

std::unique_ptr<Font> Font::FromFile(const std::filesystem::path& file, int faceIndex, std::string& error) {
    if (!AcquireTtf(error)) return nullptr;
    // From here on the Font's destructor gives back the TTF_Init made above, on the failure return
    // as well.
    std::unique_ptr<Font> font(new Font(file, faceIndex));
    std::ifstream in(file, std::ios::binary);
    font->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    FontPtr probe = font->Open(16);
    if (!probe) {
        error = "cannot open font '" + file.string() + "': " + TTF_GetError();
        return nullptr;
    }
    // The test face becomes the entry for 16 px, plain, no outline, so Face(16) does not open it
    // again.
    font->faces_.push_back({16, false, 0, std::move(probe)});
    return font;
}

FontPtr Font::Open(int pixelSize) const {
    if (bytes_.empty()) {
        TTF_SetError("the file could not be read");
        return nullptr;
    }
    // The stream points into bytes_ without copying. The argument 1 makes SDL_ttf close the stream
    // with the face, or at once if opening fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    return FontPtr(source ? TTF_OpenFontIndexRW(source, 1, pixelSize, faceIndex_) : nullptr);
}

Font::~Font() {
    // Faces must be closed before TTF_Quit, which may shut the library down; the members' own
    // destructors would run only after it.
    faces_.clear();
    TTF_Quit();
}

TTF_Font* Font::Face(int pixelSize, bool bold, int outline) {
    pixelSize = std::max(pixelSize, 1);
    outline = std::max(outline, 0);
    for (const Entry& e : faces_) {
        if (e.pixelSize == pixelSize && e.bold == bold && e.outline == outline) return e.face.get();
    }
    FontPtr face = Open(pixelSize);
    if (!face) {
        Log::Error("cannot open font '" + file_.string() + "' at " + std::to_string(pixelSize) +
                   " px: " + TTF_GetError());
        return nullptr;
    }
    // Style and outline are state of the TTF_Font itself, so each combination gets its own handle.
    TTF_SetFontStyle(face.get(), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(face.get(), outline);
    faces_.push_back({pixelSize, bold, outline, std::move(face)});
    return faces_.back().face.get();
}

}  // namespace eng
