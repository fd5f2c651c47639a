/*
 * Lays out text, renders its lines with SDL_ttf onto one transparent canvas and uploads that as a
 * texture. Rasterize reuses its last result while text and style are unchanged; otherwise LayOut
 * sizes the canvas, AlignedX places each line, and DrawLine blends the outline and then the fill
 * above it. MeasureText uses the same LayOut, so measuring and drawing follow the same rules.
 */
#include "engine/render/text_rasterizer.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_convert.h"
#include "engine/render/surface_compose.h"

namespace eng {

namespace {
// The text's lines with their widths in pixels, and the block's size.
struct Layout {
    // Runs parallel to widths: each line has an entry in both, even an empty one.
    std::vector<std::string> lines;
    std::vector<int> widths;
    int lineStep = 0;
    // Width and height include the outline on both sides; the entries in widths do not.
    int width = 0;
    int height = 0;
};

Layout LayOut(TTF_Font& face, std::string_view utf8, const TextStyle& style) {
    Layout layout;
    // Empty lines are kept, so a trailing line break adds one more line to the height.
    for (std::size_t start = 0;;) {
        const std::size_t end = utf8.find('\n', start);
        std::string_view line = utf8.substr(start, end == std::string_view::npos ? end : end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        layout.lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const int outline = std::max(style.outlineWidth, 0);
    layout.lineStep = static_cast<int>(std::lround(TTF_FontLineSkip(&face) * style.lineSpacing));
    for (const std::string& line : layout.lines) {
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(&face, line.c_str(), &w, &h);
        layout.widths.push_back(w);
        layout.width = std::max(layout.width, w);
    }
    layout.width += 2 * outline;
    const int lines = static_cast<int>(layout.lines.size());
    // The last line takes the full font height instead of a step: three lines with step 40, font
    // height 38 and outline 2 give 80 + 38 + 4 = 122.
    layout.height = layout.lineStep * (lines - 1) + TTF_FontHeight(&face) + 2 * outline;
    return layout;
}

int AlignedX(const Layout& layout, std::size_t line, TextAlignment alignment, int outline) {
    // In a block 204 wide with outline 2, a line of 100 leaves 100 spare, so centring starts it at
    // 50.
    const int spare = layout.width - 2 * outline - layout.widths[line];
    switch (alignment) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Center:
            return spare / 2;
        case TextAlignment::Right:
            return spare;
    }
    return 0;
}

bool DrawLine(SDL_Surface& canvas, TTF_Font& face, const std::string& line, Color color, int x, int y) {
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(&face, line.c_str(), ToSdlColor(color)));
    if (!glyphs) return false;
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The converted surface is made before reset frees the old one, so the source is still
        // alive during the conversion.
        glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!glyphs) return false;
    }
    CompositeOver(canvas, *glyphs, x, y);
    return true;
}
}  // namespace

Vec2 MeasureText(Font& font, std::string_view utf8, const TextStyle& style) {
    TTF_Font* face = font.Face(style.pixelSize, style.bold);
    if (!face || utf8.empty()) return {};
    const Layout layout = LayOut(*face, utf8, style);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

const Texture* TextRasterizer::Rasterize(Renderer& renderer, std::string_view utf8, const TextStyle& style) {
    if (valid_ && style == style_ && utf8 == text_) return texture_.get();
    // The key is stored before anything can fail, so a null result is remembered too and repeated
    // calls do not retry until the text or style changes.
    text_.assign(utf8);
    style_ = style;
    valid_ = true;
    texture_.reset();
    ++rasterizeCount_;
    Font* font = utf8.empty() ? nullptr : renderer.font();
    const int outline = std::max(style.outlineWidth, 0);
    TTF_Font* fill = font ? font->Face(style.pixelSize, style.bold) : nullptr;
    TTF_Font* rim = font && outline > 0 ? font->Face(style.pixelSize, style.bold, outline) : nullptr;
    // If the outline face is missing, nothing is drawn, rather than text without its outline.
    if (!fill || (outline > 0 && !rim)) return nullptr;

    const Layout layout = LayOut(*fill, utf8, style);
    // Text made only of line breaks can have zero width, so each side is kept to at least one
    // pixel.
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, std::max(layout.width, 1), std::max(layout.height, 1), 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) {
        Log::Error(std::string("cannot make a text surface: ") + SDL_GetError());
        return nullptr;
    }
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i];
        if (line.empty()) continue;
        const int x = AlignedX(layout, i, style.alignment, outline);
        const int y = static_cast<int>(i) * layout.lineStep;
        // Outlined glyphs extend by the outline on each side, so the fill moves right and down by
        // that amount to sit centred in them. A failed line is logged and the rest still draw.
        const bool drawn = (!rim || DrawLine(*canvas, *rim, line, style.outlineColor, x, y)) &&
                           DrawLine(*canvas, *fill, line, style.color, x + outline, y + outline);
        if (!drawn) Log::Error("cannot rasterise text '" + line + "': " + TTF_GetError());
    }
    texture_ = Texture::FromSurface(renderer, *canvas, "text");
    return texture_.get();
}

}  // namespace eng
