#pragma once
// Draws a sprite at its object's transform, tinted by `color`. Sliced mode draws it at `size`
// (world units) with the sprite's border corners kept at their own size. What shapes the bounds is
// set through setters, so that visibility hears of every change.
#include <array>
#include <memory>

#include "engine/render/geometry.h"
#include "engine/render/renderer2d.h"
#include "engine/render/sprite.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer2D {
public:
    Color color = Color::White();

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip);
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode);
    // Sliced mode only: the drawn size in world units (before the transform's scale).
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

    Rect bounds() const override;
    void Render(DrawContext& draw) override;

    // The pieces it draws, in world space (one when simple, up to nine when sliced); returns the count.
    std::size_t BuildQuads(std::array<TexturedQuad, 9>& out) const;

protected:
    bool boundsFollowTransform() const override { return true; }

private:
    struct BoundsKey {
        std::uint32_t worldVersion = ~0u;
        const Sprite* sprite = nullptr;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        Vec2 size;
        bool flipX = false, flipY = false;
        bool operator==(const BoundsKey&) const = default;
    };

    Rect LocalRect() const;
    Affine2 DrawMatrix() const;

    std::shared_ptr<const Sprite> sprite_;
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vec2 size_{1, 1};
    mutable BoundsKey boundsKey_;
    mutable Rect bounds_;
};

}  // namespace eng
