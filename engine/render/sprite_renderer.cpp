#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/nine_slice.h"

namespace eng {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    if (drawMode == SpriteDrawMode::Simple) return sprite->localRect();
    const Vec2 pivot = sprite->pivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine2 SpriteRenderer::DrawMatrix() const {
    // Flipping mirrors the sprite about its pivot, which sits at the object's origin.
    const Affine2 flip{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    return transform().LocalToWorld() * flip;
}

std::size_t SpriteRenderer::BuildQuads(std::array<TexturedQuad, 9>& out) const {
    if (!sprite) return 0;
    const Affine2 toWorld = DrawMatrix();
    const Rect local = LocalRect();
    if (drawMode == SpriteDrawMode::Simple || !sprite->hasBorder()) {
        out[0] = {TransformQuad(toWorld, QuadFromRect(local)), sprite->uv()};
        return 1;
    }
    const Vec4& pixels = sprite->border();
    const float k = 1.0f / sprite->pixelsPerUnit();
    const Vec4 border{pixels.x * k, pixels.y * k, pixels.z * k, pixels.w * k};
    std::array<SlicePiece, 9> pieces;
    const std::size_t count = NineSlice(local, border, sprite->uv(), sprite->borderFraction(), pieces);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = {TransformQuad(toWorld, QuadFromRect(pieces[i].rect)), pieces[i].uv};
    }
    return count;
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {transform().position().x, transform().position().y, 0, 0};
    // Visibility asks every frame; most sprites have not moved since the last time.
    const BoundsKey key{transform().worldVersion(), sprite.get(), drawMode, size, flipX, flipY};
    if (!(key == boundsKey_)) {
        boundsKey_ = key;
        bounds_ = BoundsOf(TransformQuad(DrawMatrix(), QuadFromRect(LocalRect())));
    }
    return bounds_;
}

void SpriteRenderer::Render(DrawContext& draw) {
    std::array<TexturedQuad, 9> quads;
    const std::size_t count = BuildQuads(quads);
    if (count == 0) return;
    draw.Draw({.material = sharedMaterial(),
               .texture = sprite->texture(),
               .color = color,
               .quads = std::span<const TexturedQuad>(quads.data(), count)});
}

}  // namespace eng
