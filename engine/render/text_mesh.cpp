/*
 * Draws a text label as one textured quad. Bounds and drawing both refresh the cached texture
 * first and size the quad from its pixels, so changed fields need no setter call.
 */
#include "engine/render/text_mesh.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/draw_context.h"
#include "engine/render/renderer.h"

namespace eng {

const Texture* TextMesh::Refresh() const {
    Renderer* renderer = scene().Service<Renderer>();
    // Without an initialised renderer the last texture, possibly null, still serves.
    if (!renderer || !renderer->initialized()) return rasterizer_.texture().get();
    // The style decides whether to rasterise again, so alpha stays 1 here and Render applies it.
    const TextStyle style{.pixelSize = fontSize,
                          .color = {color.r, color.g, color.b, 1},
                          .alignment = alignment,
                          .bold = bold,
                          .outlineWidth = outlineWidth,
                          .outlineColor = outlineColor};
    return rasterizer_.Rasterize(*renderer, text, style);
}

Rect TextMesh::LocalRect(Vec2 pixelSize) const {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    const Vec2 size = pixelSize / ppu;
    // 400 by 100 pixels at 200 per unit, anchored at the centre, give {-1, -0.25, 2, 0.5}.
    return {-anchor.x * size.x, -anchor.y * size.y, size.x, size.y};
}

Rect TextMesh::bounds() const {
    const Texture* texture = Refresh();
    // With no texture the bounds shrink to the object's position.
    const Vec2 size = texture ? texture->size() : Vec2{};
    return BoundsOf(TransformQuad(transform().LocalToWorld(), QuadFromRect(LocalRect(size))));
}

void TextMesh::Render(DrawContext& draw) {
    const Texture* texture = Refresh();
    if (!texture) return;
    const TexturedQuad quad{TransformQuad(transform().LocalToWorld(), QuadFromRect(LocalRect(texture->size()))),
                            UVRect{}};
    draw.Draw({.material = sharedMaterial(),
               .texture = texture,
               .color = {1, 1, 1, color.a},
               .quads = std::span<const TexturedQuad>(&quad, 1)});
}

}  // namespace eng
