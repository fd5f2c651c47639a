#pragma once
// A sprite: a rectangle of a texture with a pivot, a pixel density and a 9-slice border.
// Loaded by path with Resources::Load<Sprite>("Sprites/forest/tree"): "tree.svg" is rasterised at
// 200 pixels per world unit (100 viewBox units = 1 world unit), "tree.png" is taken at 100 pixels per
// unit. An optional "tree.sprite.json" beside it gives {"pivot": [x, y]} (0..1 from the bottom left,
// default [0.5, 0.5]), {"border": [left, bottom, right, top]} (SVG user units, or pixels for a PNG)
// and {"pixelsPerUnit": n} (for an SVG: the rasterising density).
#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/render/uv_rect.h"

namespace eng {

class Sprite {
public:
    // pixelRect: the sprite's pixels in the texture, origin at the image's top left.
    // border: left, bottom, right, top in pixels, for sliced drawing.
    Sprite(std::shared_ptr<const Texture> texture, Rect pixelRect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
           Vec4 border = {});
    // The whole texture.
    Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}, Vec4 border = {});

    const Texture* texture() const { return texture_.get(); }
    const std::shared_ptr<const Texture>& sharedTexture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Vec4& border() const { return border_; }
    bool hasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }

    // Size in world units.
    Vec2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // The rectangle in the sprite's own space: the pivot at the origin, world units.
    Rect localRect() const;
    UVRect uv() const;
    // The border as fractions of the sprite's width (left, right) and height (bottom, top).
    Vec4 borderFraction() const;

private:
    std::shared_ptr<const Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    Vec4 border_;
};

}  // namespace eng
