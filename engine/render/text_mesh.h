#pragma once
// Text in the world (name tags above characters): rasterised at fontSize pixels and drawn at
// pixelsPerUnit, with `anchor` (0..1 from the bottom left of the text block) at the object's
// position. Its colour's alpha fades the whole label when drawn: a fade re-rasterises nothing.
#include <string>

#include "engine/render/renderer2d.h"
#include "engine/render/text_rasterizer.h"

namespace eng {

class TextMesh : public Renderer2D {
public:
    std::string text;
    int fontSize = 64;
    float pixelsPerUnit = 200;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Center;
    Vec2 anchor{0.5f, 0.5f};
    bool bold = false;
    int outlineWidth = 0;
    Color outlineColor = Color::Black();

    Rect bounds() const override;
    // How often the text went into a texture.
    int rasterizeCount() const { return rasterizer_.rasterizeCount(); }
    void Render(DrawContext& draw) override;

private:
    // Brings the texture up to date when a renderer is available.
    const Texture* Refresh() const;
    Rect LocalRect(Vec2 pixelSize) const;

    mutable TextRasterizer rasterizer_;
};

}  // namespace eng
