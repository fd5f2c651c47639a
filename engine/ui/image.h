#pragma once
// A sprite (or a plain colour without one) drawn into the element's rectangle: whole, 9-sliced by
// the sprite's border, or partly revealed by fillAmount. A material, when set, draws it through
// that material's shader (simple and sliced images, and horizontal or vertical fills).
#include <memory>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/ui_mesh.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // see FillSettings
    float fillAmount = 1;
    bool fillClockwise = true;
    // Simple and filled images keep the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    // Larger values draw a sliced sprite's border thinner.
    float pixelsPerUnitMultiplier = 1;

    // Null unless set.
    const Material* sharedMaterial() const { return sharedMaterial_.get(); }
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    // This image's own copy of the material (made on first use), so changing it changes only this image.
    Material& material();

    // Sizes the rectangle to the sprite's pixels at the canvas's reference density.
    void SetNativeSize();
    void Draw(Renderer& renderer, float groupAlpha) override;

private:
    // The image's geometry in local units.
    void BuildGeometry(UIMesh& mesh, Color color) const;
    // Canvas units per sprite pixel.
    float UnitsPerPixel() const;

    std::shared_ptr<const Material> sharedMaterial_;
    std::shared_ptr<Material> ownMaterial_;
    UIMesh mesh_;
};

}  // namespace eng
