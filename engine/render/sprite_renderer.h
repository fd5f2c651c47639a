#pragma once
// Draws a sprite at its object's transform, tinted by `color`. Sliced mode draws it at `size`
// (world units) with the sprite's border corners kept at their own size.
#include <array>
#include <memory>

#include "engine/render/geometry.h"
#include "engine/render/renderer2d.h"
#include "engine/render/sprite.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer2D {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Sliced mode only: the drawn size in world units (before the transform's scale).
    Vec2 size{1, 1};

    Rect bounds() const override;
    void Render(DrawContext& draw) override;

    // The pieces it draws, in world space (one when simple, up to nine when sliced); returns the count.
    std::size_t BuildQuads(std::array<TexturedQuad, 9>& out) const;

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

    mutable BoundsKey boundsKey_;
    mutable Rect bounds_;
};

}  // namespace eng
