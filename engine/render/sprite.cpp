/*
 * Derives a sprite's world rectangle, texture coordinates and border fractions from its pixel
 * rectangle.
 */
#include "engine/render/sprite.h"

namespace eng {

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect pixelRect, Vec2 pivot, float pixelsPerUnit, Vec4 border)
    : texture_(std::move(texture)),
      rect_(pixelRect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border_(border) {}

// A null texture gives an empty rectangle.
Sprite::Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit, Vec2 pivot, Vec4 border)
    : Sprite(texture, Rect{0, 0, texture ? texture->size().x : 0, texture ? texture->size().y : 0}, pivot,
             pixelsPerUnit, border) {}

Rect Sprite::localRect() const {
    const Vec2 size = worldSize();
    // 200x100 pixels at density 100 with a centred pivot give {-1, -0.5, 2, 1}.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

UVRect Sprite::uv() const {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {};
    const Vec2 t = texture_->size();
    return {rect_.x / t.x, rect_.yMax() / t.y, rect_.xMax() / t.x, rect_.y / t.y};
}

Vec4 Sprite::borderFraction() const {
    // An empty side counts as 1 to avoid dividing by zero.
    const float w = rect_.width > 0 ? rect_.width : 1;
    const float h = rect_.height > 0 ? rect_.height : 1;
    return {border_.x / w, border_.y / h, border_.z / w, border_.w / h};
}

}  // namespace eng
