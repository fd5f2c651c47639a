// Screen-space drawing for the UI: logical pixels, origin at the bottom left.
#include "engine/render/nine_slice.h"
#include "engine/render/renderer.h"

namespace eng {

// Does not check drawing_; geometry added outside a drawn frame is discarded in Submit.
DrawContext& Renderer::screen() {
    return draw_;
}

void Renderer::DrawQuad(const Texture* texture, const Rect& srcPixels, const Quad& screenCorners, Color color) {
    if (!drawing_) return;
    UVRect uv;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        const Vec2 size = texture->size();
        // The bottom edge comes first because texture v grows downwards. A source of {0, 0, 32,
        // 16} in a 64x64 texture gives {0, 0.25, 0.5, 0}.
        uv = {srcPixels.x / size.x, srcPixels.yMax() / size.y, srcPixels.xMax() / size.x, srcPixels.y / size.y};
    }
    draw_.AddQuad(texture, screenCorners, uv, color);
}

void Renderer::DrawSprite(const Sprite& sprite, const Quad& screenCorners, Color color) {
    if (!drawing_) return;
    draw_.AddQuad(sprite.texture(), screenCorners, sprite.uv(), color);
}

void Renderer::DrawSliced(const Sprite& sprite, const Rect& screenRect, float borderScale, Color color) {
    if (!drawing_) return;
    const Vec4& b = sprite.border();
    std::array<SlicePiece, 9> pieces;
    // Only the size on screen is scaled, not the texture fractions: a 10 pixel border at scale 2
    // covers 20 screen pixels. Only the first count pieces are drawn.
    const std::size_t count =
        NineSlice(screenRect, {b.x * borderScale, b.y * borderScale, b.z * borderScale, b.w * borderScale}, sprite.uv(),
                  sprite.borderFraction(), pieces);
    for (std::size_t i = 0; i < count; ++i) {
        draw_.AddQuad(sprite.texture(), QuadFromRect(pieces[i].rect), pieces[i].uv, color);
    }
}

void Renderer::SetClipRect(const Rect* screenRect) {
    if (!screenRect) {
        SetClip(nullptr);
        return;
    }
    // The flip turns the top edge into y: at height 1080, y 100 with height 50 gives 930.
    const Rect target = ScreenRectToTarget(*screenRect);
    SetClip(&target);
}

}  // namespace eng
