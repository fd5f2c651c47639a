/*
 * Turns a label's string into screen-sharp glyph textures and draws them as quads. Measuring and
 * drawing both pass through LayOut, which caches the broken string, the chosen font size and two
 * pixel measurements in mutable members. DrawLayer then rasterises the cached string and divides
 * by the canvas scale to get back to canvas units.
 */
#include "engine/ui/text.h"

#include <cmath>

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

// Relies on the enum running row by row with three columns each: LowerCenter is 7, and 7 % 3 = 1
// gives Center.
TextAlignment LineAlignment(TextAnchor anchor) {
    static constexpr TextAlignment kColumns[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
    return kColumns[static_cast<int>(anchor) % 3];
}

Color Opaque(Color c) {
    return {c.r, c.g, c.b, 1};
}

}  // namespace

// Colours, alignment and shadow settings are not part of the key, so changing them keeps the
// cached layout; Draw builds its styles from the current values each time.
Text::LayoutKey Text::CurrentKey(float scale) const {
    const Rect r = rectTransform().rect();
    return {{r.width, r.height}, scale,   fontSize, minSize, maxSize, lineSpacing,
            outlineWidth,        bestFit, wrap,     bold,    outline};
}

// The fill is made opaque because DrawLayer applies alpha on the quad, so a fade leaves the style
// unchanged. Sizes round to whole pixels but stay at least 1: size 32 at scale 1.5 gives 48.
TextStyle Text::StyleAt(int size, float scale, Color fill, Color rim) const {
    return {.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale))),
            .color = Opaque(fill),
            .alignment = LineAlignment(alignment),
            .bold = bold,
            .outlineWidth = outline ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0,
            .outlineColor = rim,
            .lineSpacing = lineSpacing};
}

// Overwrites laidOut_ on each call, so the string that gets drawn comes from the last size
// measured.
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
    // Comparing text() itself also catches an override that starts returning another string
    // without SetText being called.
    if (laidOutOnce_ && key == fitted_ && text() == fittedText_) return;
    laidOutOnce_ = true;
    fitted_ = key;
    fittedText_ = text();
    resolvedSize_ = bestFit ? BestFitSize(font, scale, key.rectSize * scale) : fontSize;
    // Needed even after BestFitSize, whose last probe may have left laidOut_ broken for a size
    // that was rejected.
    laidOutPixels_ = MeasureAt(font, resolvedSize_, scale);
    unwrappedPixels_ = MeasureText(font, fittedText_, StyleAt(resolvedSize_, scale, color, outlineColor));
}

// Binary search, which assumes that a size fits whenever a larger one does. From 10 to 40 it tries
// 25; if that fits it tries 33, and if 33 is too big, 29. When nothing fits, the smaller limit is
// returned.
int Text::BestFitSize(Font& font, float scale, Vec2 room) const {
    int lo = std::min(minSize, maxSize), hi = std::max(minSize, maxSize), best = lo;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const Vec2 needed = MeasureAt(font, mid, scale);
        // Half a pixel of slack absorbs rounding in the scaled rectangle.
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

void Text::Draw(Renderer& renderer, float groupAlpha) {
    Font* font = renderer.font();
    if (!font) return;
    const float scale = CanvasScale(rectTransform());
    LayOut(*font, scale);
    if (laidOut_.empty()) return;
    // The shadow is multiplied by this alpha too, so it fades together with the text.
    const float alpha = color.a * tint().a * groupAlpha;
    if (shadow) {
        DrawLayer(renderer, shadowLayer_, StyleAt(resolvedSize_, scale, shadowColor, shadowColor), shadowOffset,
                  alpha * shadowColor.a);
    }
    // Drawn after the shadow so that it lies on top.
    DrawLayer(renderer, fill_, StyleAt(resolvedSize_, scale, color, outlineColor), {}, alpha);
}

void Text::DrawLayer(Renderer& renderer, TextRasterizer& layer, const TextStyle& style, Vec2 offset, float alpha) {
    const Texture* texture = layer.Rasterize(renderer, laidOut_, style);
    if (!texture || alpha <= 0) return;
    const RectTransform& rt = rectTransform();
    const float scale = CanvasScale(rt);
    const Vec2 size = texture->size() / scale;
    const Rect r = rt.rect();
    const Vec2 a = AnchorFraction(alignment);
    // The free space is shared out by the anchor: a text 80 wide centred in 200 starts 60 in. If
    // the text is larger than the rectangle the difference is negative, and centred text sticks
    // out equally on both sides.
    const Vec2 origin = Vec2{r.x + (r.width - size.x) * a.x, r.y + (r.height - size.y) * a.y} + offset;
    Quad corners = TransformQuad(rt.LocalToScreen(), QuadFromRect({origin.x, origin.y, size.x, size.y}));
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    const Vec2 snap{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
    // All corners get the shift computed from the first one, so the quad moves without being
    // resized.
    for (Vec2& c : corners) c += snap;
    const Color t = tint();
    renderer.screen().AddQuad(texture, corners, UVRect{}, {t.r, t.g, t.b, alpha});
}

}  // namespace eng
