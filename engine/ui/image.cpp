/*
 * Draws a sprite or plain colour by building a mesh in local units, transforming it to the screen
 * and submitting it as quads with the material or as plain triangles. Drawing reads only the
 * shared material pointer; the own pointer records that a private copy exists.
 */
#include "engine/ui/image.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace eng {

void Image::SetSharedMaterial(std::shared_ptr<const Material> material) {
    sharedMaterial_ = std::move(material);
    // Without this, material() would go on returning the copy of the previous material.
    ownMaterial_.reset();
}

Material& Image::material() {
    if (!ownMaterial_) {
        ownMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
        // Draw looks at sharedMaterial_, so it must point to the copy for edits to show.
        sharedMaterial_ = ownMaterial_;
    }
    return *ownMaterial_;
}

float Image::UnitsPerPixel() const {
    const Canvas* canvas = rectTransform().canvas();
    const float reference = canvas ? canvas->referencePixelsPerUnit : 100;
    const float density = sprite ? sprite->pixelsPerUnit() : 100;
    // A reference of 100 and a sprite density of 50 give 2 units per pixel.
    return density > 0 ? reference / density : 1;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    const Rect& pixels = sprite->rect();
    rectTransform().SetSize(Vec2{pixels.width, pixels.height} * UnitsPerPixel());
}

void Image::BuildGeometry(UIMesh& mesh, Color color) const {
    mesh.Clear();
    const RectTransform& rt = rectTransform();
    Rect rect = rt.rect();
    const UVRect uv = sprite ? sprite->uv() : UVRect{};
    // The height test guards the division. Sliced images are left out and fill the whole
    // rectangle.
    if (preserveAspect && sprite && type != ImageType::Sliced && sprite->rect().height > 0) {
        rect = FitAspect(rect, rt.pivot(), sprite->rect().width / sprite->rect().height);
    }
    switch (type) {
        case ImageType::Simple:
            BuildSimpleGeometry(mesh, rect, uv, color);
            return;
        case ImageType::Sliced: {
            if (!sprite || !sprite->hasBorder()) {
                BuildSimpleGeometry(mesh, rect, uv, color);
                return;
            }
            // The floor of 0.01 prevents division by zero. At 1 unit per pixel, a multiplier of 2
            // draws a 20 pixel border 10 units wide.
            const float k = UnitsPerPixel() / std::max(pixelsPerUnitMultiplier, 0.01f);
            const Vec4& b = sprite->border();
            BuildSlicedGeometry(mesh, rect, {b.x * k, b.y * k, b.z * k, b.w * k}, uv, sprite->borderFraction(), color);
            return;
        }
        case ImageType::Filled:
            BuildFilledGeometry(mesh, rect, uv, {fillMethod, fillOrigin, fillAmount, fillClockwise}, color);
            return;
    }
}

void Image::Draw(Renderer& renderer, float groupAlpha) {
    const Color color = FinalColor(groupAlpha);
    if (color.a <= 0) return;
    BuildGeometry(mesh_, color);
    if (mesh_.indices.empty()) return;
    mesh_.Transform(rectTransform().LocalToScreen());
    const Texture* texture = sprite ? sprite->texture() : nullptr;
    DrawContext& draw = renderer.screen();
    // The material path takes quads only, so a mesh with other shapes is drawn as triangles
    // without the material.
    if (sharedMaterial_ && mesh_.onlyQuads) {
        draw.Draw({.material = *sharedMaterial_, .texture = texture, .color = color, .quads = mesh_.quads});
    } else {
        draw.AddTriangles(texture, mesh_.vertices, mesh_.indices);
    }
}

}  // namespace eng
