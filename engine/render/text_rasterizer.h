#pragma once
// Turns UTF-8 text (Chinese and Latin mixed, "\n" breaks lines) into a texture, and keeps it
// until the text or the style changes. Colours are baked in; tint the drawn quad for fades.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

class Font;
class Renderer;

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Left;
    bool bold = false;
    int outlineWidth = 0;  // pixels around each glyph; 0 for none
    Color outlineColor = Color::Black();
    float lineSpacing = 1;  // times the face's line height
    bool operator==(const TextStyle&) const = default;
};

// Size in pixels the text takes in that style (lines stacked, the widest one across).
Vec2 MeasureText(Font& font, std::string_view utf8, const TextStyle& style);

class TextRasterizer {
public:
    // The texture of the text; redrawn only when the text or style differ from the last call.
    // Null for empty text, or when there is no font (the renderer has logged why).
    const Texture* Rasterize(Renderer& renderer, std::string_view utf8, const TextStyle& style);
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    // Pixel size of the current texture (zero when there is none).
    Vec2 size() const { return texture_ ? texture_->size() : Vec2{}; }
    // How many times the texture was redrawn, for tests.
    int rasterizeCount() const { return rasterizeCount_; }

private:
    std::string text_;
    TextStyle style_;
    bool valid_ = false;
    std::shared_ptr<const Texture> texture_;
    int rasterizeCount_ = 0;
};

}  // namespace eng
