/*
 * Turns a sprite into world-space textured quads and submits them in one draw call. LocalRect
 * gives the rectangle in object space and DrawMatrix adds mirroring and the transform; BuildQuads
 * and bounds() both go through these two, so the drawn area and the reported bounds agree. Each
 * setter stores its value before calling BoundsChanged, so a bounds query made from there already
 * sees the new state.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/nine_slice.h"

namespace eng {

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    BoundsChanged();
}

void SpriteRenderer::SetFlipX(bool flip) {
    flipX_ = flip;
    BoundsChanged();
}

void SpriteRenderer::SetFlipY(bool flip) {
    flipY_ = flip;
    BoundsChanged();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    drawMode_ = mode;
    BoundsChanged();
}

void SpriteRenderer::SetSize(Vec2 size) {
    size_ = size;
    BoundsChanged();
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_->localRect();
    const Vec2 pivot = sprite_->pivot();
    // Puts the pivot at the origin: size (4, 2) with pivot (0.5, 0.5) gives x -2, y -1, width 4,
    // height 2.
    return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
}

Affine2 SpriteRenderer::DrawMatrix() const {
    // Flipping mirrors the sprite about its pivot, which sits at the object's origin.
    const Affine2 flip{flipX_ ? -1.0f : 1.0f, 0, 0, flipY_ ? -1.0f : 1.0f, 0, 0};
    return transform().LocalToWorld() * flip;
}

std::size_t SpriteRenderer::BuildQuads(std::array<TexturedQuad, 9>& out) const {
    if (!sprite_) return 0;
    const Affine2 toWorld = DrawMatrix();
    const Rect local = LocalRect();
    if (drawMode_ == SpriteDrawMode::Simple || !sprite_->hasBorder()) {
        out[0] = {TransformQuad(toWorld, QuadFromRect(local)), sprite_->uv()};
        return 1;
    }
    const Vec4& pixels = sprite_->border();
    // The border is in pixels but the rectangle is in world units: at 100 pixels per unit, 20
    // pixels become 0.2.
    const float k = 1.0f / sprite_->pixelsPerUnit();
    const Vec4 border{pixels.x * k, pixels.y * k, pixels.z * k, pixels.w * k};
    std::array<SlicePiece, 9> pieces;
    const std::size_t count = NineSlice(local, border, sprite_->uv(), sprite_->borderFraction(), pieces);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = {TransformQuad(toWorld, QuadFromRect(pieces[i].rect)), pieces[i].uv};
    }
    return count;
}

Rect SpriteRenderer::bounds() const {
    if (!sprite_) return {transform().position().x, transform().position().y, 0, 0};
    // Asked for again whenever the transform or a field changed; often nothing did that matters.
    const BoundsKey key{transform().worldVersion(), sprite_.get(), drawMode_, size_, flipX_, flipY_};
    // The default key holds a null sprite and sprite_ is set here, so the first call is sure to
    // compute.
    if (!(key == boundsKey_)) {
        boundsKey_ = key;
        bounds_ = BoundsOf(TransformQuad(DrawMatrix(), QuadFromRect(LocalRect())));
    }
    return bounds_;
}

void SpriteRenderer::Render(DrawContext& draw) {
    std::array<TexturedQuad, 9> quads;
    const std::size_t count = BuildQuads(quads);
    // Protects the sprite_ dereference below, since BuildQuads returns 0 without a sprite.
    if (count == 0) return;
    draw.Draw({.material = sharedMaterial(),
               .texture = sprite_->texture(),
               .color = color,
               .quads = std::span<const TexturedQuad>(quads.data(), count)});
}

}  // namespace eng
