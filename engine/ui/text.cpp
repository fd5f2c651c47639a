/*
 * Lays out a label in screen pixels and draws it as up to three layers: shadow, fill and caret.
 * Draw and PreferredSize both go through LayOut, which caches its result in mutable members, so
 * either may be called first and the second costs little. Measuring works in pixels, canvas units
 * times the canvas scale, and results are divided by that scale before they are placed or
 * returned.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_wrap.h"

namespace eng {

namespace {

float CanvasScale(const RectTransform& rt) {
    const Canvas* canvas = rt.canvas();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// Relies on TextAnchor listing left, centre, right within each row: MiddleRight is 5, and 5 % 3 =
// 2 gives Right.
TextAlignment LineAlignment(TextAnchor anchor) {
    static constexpr TextAlignment kColumns[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
    return kColumns[static_cast<int>(anchor) % 3];
}

// A caret's width as a share of the font's pixel size: a thin stroke of the glyphs.
constexpr float kCaretWidth = 0.06f;

// The fill is rasterised opaque because its alpha is applied to the whole quad when drawn; keeping
// it here too would apply it twice.
Color Opaque(Color c) {
    return {c.r, c.g, c.b, 1};
}

}  // namespace

// Colours, alignment and shadow are left out because they do not change the measured size; Draw
// reads them afresh each time.
Text::LayoutKey Text::CurrentKey(float scale) const {
    const Rect r = rectTransform().rect();
    return {{r.width, r.height}, scale,   fontSize, minSize, maxSize, lineSpacing,
            outlineWidth,        bestFit, wrap,     bold,    outline};
}

TextStyle Text::StyleAt(int size, float scale, Color fill, Color rim) const {
    return {.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale))),
            .color = Opaque(fill),
            .alignment = LineAlignment(alignment),
            .bold = bold,
            .outlineWidth = outline ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0,
            .outlineColor = rim,
            .lineSpacing = lineSpacing};
}

// Overwrites laidOut_ as a side effect, so the last call decides which line breaks are drawn.
Vec2 Text::MeasureAt(Font& font, int size, float scale) const {
    const TextStyle style = StyleAt(size, scale, color, outlineColor);
    if (wrap) {
        WrapText(font, text(), style, rectTransform().rect().width * scale, laidOut_);
    } else {
        laidOut_ = text();
    }
    return MeasureText(font, laidOut_, style);
}

void Text::LayOut(Font& font, float scale) const {
    const LayoutKey key = CurrentKey(scale);
    if (laidOutOnce_ && key == fitted_ && text() == fittedText_) return;
    laidOutOnce_ = true;
    caretMeasured_ = false;
    fitted_ = key;
    fittedText_ = text();
    resolvedSize_ = bestFit ? BestFitSize(font, scale, key.rectSize * scale) : fontSize;
    // Needed even after a best fit: the search's last probe may have been a size that did not fit,
    // leaving its line breaks in laidOut_.
    laidOutPixels_ = MeasureAt(font, resolvedSize_, scale);
    unwrappedPixels_ = MeasureText(font, fittedText_, StyleAt(resolvedSize_, scale, color, outlineColor));
}

// Binary search, which assumes that a size fits whenever a larger one does. From 10 to 40 it tries
// 25, then 33 if that fits or 17 if not. Swapped limits are put in order, and when nothing fits
// the smaller limit is returned. The half pixel of slack absorbs rounding.
int Text::BestFitSize(Font& font, float scale, Vec2 room) const {
    int lo = std::min(minSize, maxSize), hi = std::max(minSize, maxSize), best = lo;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const Vec2 needed = MeasureAt(font, mid, scale);
        if (needed.x <= room.x + 0.5f && needed.y <= room.y + 0.5f) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

Vec2 Text::PreferredSize() const {
    Renderer* renderer = scene().Service<Renderer>();
    Font* font = renderer ? renderer->font() : nullptr;
    if (!font) return {};
    const float scale = CanvasScale(rectTransform());
    LayOut(*font, scale);
    return Vec2{unwrappedPixels_.x, laidOutPixels_.y} / scale;
}

void Text::SetCaret(std::size_t bytes, bool shown) {
    if (bytes != caretBytes_) caretMeasured_ = false;
    caretBytes_ = bytes;
    caretShown_ = shown;
}

void Text::Draw(Renderer& renderer, float groupAlpha) {
    Font* font = renderer.font();
    if (!font) return;
    const float scale = CanvasScale(rectTransform());
    LayOut(*font, scale);
    // Text colour, tint and group fade multiply: 0.5, 0.5 and 1 give 0.25. The shadow multiplies
    // in its own alpha as well.
    const float alpha = color.a * tint().a * groupAlpha;
    if (!laidOut_.empty()) {
        if (shadow) {
            DrawLayer(renderer, shadowLayer_, StyleAt(resolvedSize_, scale, shadowColor, shadowColor), shadowOffset,
                      alpha * shadowColor.a);
        }
        // Drawn after the shadow so that it lies on top.
        DrawLayer(renderer, fill_, StyleAt(resolvedSize_, scale, color, outlineColor), {}, alpha);
    }
    if (caretShown_) DrawCaret(renderer, *font, scale, alpha);
}

// Shares out the spare room by the anchor fraction: a block 120 wide centred in a rectangle 200
// wide starts 40 in. A block larger than the rectangle makes the room negative and sticks out on
// the sides away from its anchor.
Vec2 Text::BlockOrigin(Vec2 size) const {
    const Rect r = rectTransform().rect();
    const Vec2 a = AnchorFraction(alignment);
    return {r.x + (r.width - size.x) * a.x, r.y + (r.height - size.y) * a.y};
}

void Text::DrawCaret(Renderer& renderer, Font& font, float scale, float alpha) {
    if (alpha <= 0) return;
    const TextStyle style = StyleAt(resolvedSize_, scale, color, outlineColor);
    const auto rim = static_cast<float>(style.outlineWidth);
    if (!caretMeasured_) {
        caretMeasured_ = true;
        const std::string_view before = std::string_view(text()).substr(0, caretBytes_);
        // The block of a text includes its outline on both sides; the caret sits after the glyphs.
        const float glyphs = before.empty() ? 0 : MeasureText(font, before, style).x - 2 * rim;
        caretPixels_ = {rim + glyphs, MeasureText(font, "|", style).y - 2 * rim};
    }
    // An empty text still has a line's block, where the first character will go.
    const Vec2 block = laidOut_.empty() ? Vec2{0, caretPixels_.y + 2 * rim} : laidOutPixels_;
    // Uses the same origin rule as the text layers, so the caret follows the alignment.
    const Vec2 origin = BlockOrigin(block / scale);
    const float width = std::max(1.0f, std::round(static_cast<float>(style.pixelSize) * kCaretWidth));
    // Centred on the caret position and hung from the top of the block, inside the outline: a
    // block 40 high with a rim of 2 and a caret of 36 puts the bar's bottom 2 pixels up.
    const Rect bar{origin.x + (caretPixels_.x - width / 2) / scale, origin.y + (block.y - rim - caretPixels_.y) / scale,
                   width / scale, caretPixels_.y / scale};
    Quad corners = TransformQuad(rectTransform().LocalToScreen(), QuadFromRect(bar));
    const Vec2 snap{std::round(corners[0].x) - corners[0].x, 0};
    for (Vec2& c : corners) c += snap;
    const Color t = tint();
    // The bar has no texture, so the text colour must go into the quad itself; DrawLayer passes
    // only the tint, as its texture already holds the colour.
    renderer.screen().AddQuad(nullptr, corners, UVRect{}, {color.r * t.r, color.g * t.g, color.b * t.b, alpha});
}

void Text::DrawLayer(Renderer& renderer, TextRasterizer& layer, const TextStyle& style, Vec2 offset, float alpha) {
    const Texture* texture = layer.Rasterize(renderer, laidOut_, style);
    if (!texture || alpha <= 0) return;
    const RectTransform& rt = rectTransform();
    const float scale = CanvasScale(rt);
    const Vec2 size = texture->size() / scale;
    const Vec2 origin = BlockOrigin(size) + offset;
    Quad corners = TransformQuad(rt.LocalToScreen(), QuadFromRect({origin.x, origin.y, size.x, size.y}));
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    const Vec2 snap{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
    for (Vec2& c : corners) c += snap;
    const Color t = tint();
    renderer.screen().AddQuad(texture, corners, UVRect{}, {t.r, t.g, t.b, alpha});
}

}  // namespace eng
