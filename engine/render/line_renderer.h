#pragma once
// Draws a polyline as a strip of varying width with mitred joints. Positions are in world space,
// or in the object's local space when useWorldSpace is false. The strip is rebuilt into buffers
// it keeps, so drawing allocates nothing once they have grown.
#include <vector>

#include "engine/render/line_strip.h"
#include "engine/render/renderer2d.h"

namespace eng {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer2D {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Color::White();
    // Stretch: the texture spans the line once; Tile: it repeats every world unit.
    LineTextureMode textureMode = LineTextureMode::Stretch;

    void SetPosition(std::size_t index, Vec3 position);
    Vec3 GetPosition(std::size_t index) const { return positions[index]; }
    std::size_t positionCount() const { return positions.size(); }
    void SetPositionCount(std::size_t count) { positions.resize(count); }

    Rect bounds() const override;
    void Render(DrawContext& draw) override;

    // The strip as last built (rebuilt by Render, or on request).
    const LineStrip& BuildStrip();

private:
    std::vector<Vec2> worldPoints_;
    LineStrip strip_;
};

}  // namespace eng
