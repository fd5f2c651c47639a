#pragma once
// A UTF-8 label (Chinese and Latin mixed) inside its rectangle: fontSize in canvas units,
// rasterised at the screen's pixel size through the render module's text rasteriser, and laid out
// again only when the text, the style or the rectangle changed. Lines wrap at the rectangle's
// width unless wrap is off; bestFit picks the largest size between minSize and maxSize that
// fits the rectangle. Does not take pointer hits unless raycastTarget is set.
#include <cstddef>
#include <string>

#include "engine/render/text_rasterizer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/text_anchor.h"

namespace eng {

class Font;

class Text : public Graphic, public ILayoutElement {
public:
    Text() { raycastTarget = false; }

    // Virtual so that a translating text can stand in for this one.
    virtual const std::string& text() const { return text_; }
    virtual void SetText(std::string text) { text_ = std::move(text); }

    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool bold = false;
    bool wrap = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 2;  // canvas units
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{2, -2};  // canvas units

    // In canvas units (zero without a font): the width of the text unwrapped, the height of the
    // text as laid out in the current rectangle.
    Vec2 PreferredSize() const override;
    // The font size used by the last layout (after best fit), in canvas units.
    int resolvedFontSize() const { return resolvedSize_; }
    // The text as last laid out, with the line breaks the wrapping added.
    const std::string& laidOutText() const { return laidOut_; }

    // A caret (a bar in the text's colour) after the first `bytes` bytes of a one-line text,
    // drawn while shown: an input field's. Measured again only when it or the layout moves.
    void SetCaret(std::size_t bytes, bool shown);

    void Draw(Renderer& renderer, float groupAlpha) override;

private:
    struct LayoutKey {
        Vec2 rectSize;
        float scale = 0;
        int fontSize = 0, minSize = 0, maxSize = 0;
        float lineSpacing = 0, outlineWidth = 0;
        bool bestFit = false, wrap = false, bold = false, outline = false;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey CurrentKey(float scale) const;
    TextStyle StyleAt(int fontSize, float scale, Color fill, Color rim) const;
    // Wraps and fits the text into the rectangle, unless nothing changed since the last time.
    void LayOut(Font& font, float scale) const;
    // The largest size between minSize and maxSize whose layout fits room pixels.
    int BestFitSize(Font& font, float scale, Vec2 room) const;
    // The text's size in pixels at a font size, wrapped into laidOut_ when wrapping.
    Vec2 MeasureAt(Font& font, int size, float scale) const;
    void DrawLayer(Renderer& renderer, TextRasterizer& layer, const TextStyle& style, Vec2 offset, float alpha);
    void DrawCaret(Renderer& renderer, Font& font, float scale, float alpha);
    // Where the text's block starts (its bottom-left corner) for a block of that size.
    Vec2 BlockOrigin(Vec2 size) const;

    std::string text_;
    // What the current layout was made from, and what it gave (pixel sizes).
    mutable LayoutKey fitted_;
    mutable std::string fittedText_;
    mutable bool laidOutOnce_ = false;
    mutable std::string laidOut_;
    mutable int resolvedSize_ = 0;
    mutable Vec2 laidOutPixels_;
    mutable Vec2 unwrappedPixels_;
    std::size_t caretBytes_ = 0;
    bool caretShown_ = false;
    // In pixels: the caret's distance from the block's left edge, and the line's height.
    mutable bool caretMeasured_ = false;
    Vec2 caretPixels_;
    TextRasterizer fill_;
    TextRasterizer shadowLayer_;
};

}  // namespace eng
