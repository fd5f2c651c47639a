/*
 * Turns the list of positions into a widened strip and submits it as one draw. Render calls
 * BuildStrip each time, so edits to the public fields show up without any notification, while
 * bounds works from the positions alone and needs no strip.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_context.h"

namespace eng {

void LineRenderer::SetPosition(std::size_t index, Vec3 position) {
    if (index < positions.size()) positions[index] = position;
}

const LineStrip& LineRenderer::BuildStrip() {
    worldPoints_.clear();
    const Affine2& toWorld = transform().LocalToWorld();
    for (const Vec3& p : positions) worldPoints_.push_back(useWorldSpace ? p.xy() : toWorld.Apply(p.xy()));
    BuildLineStrip(worldPoints_, startWidth, endWidth, strip_);
    return strip_;
}

Rect LineRenderer::bounds() const {
    if (positions.empty()) return {transform().position().x, transform().position().y, 0, 0};
    const Affine2& toWorld = transform().LocalToWorld();
    // A mitred corner can reach kMitreLimit half widths from the centre line. With widths 0.1 and
    // 0.3 the pad is 0.5 * 0.3 * 2 = 0.3 on every side.
    const float pad = 0.5f * std::max(startWidth, endWidth) * kMitreLimit;
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec3& p : positions) {
        const Vec2 w = useWorldSpace ? p.xy() : toWorld.Apply(p.xy());
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

void LineRenderer::Render(DrawContext& draw) {
    const LineStrip& strip = BuildStrip();
    if (strip.empty()) return;
    // The draw call gets a pointer to strip_, whose contents last until the next BuildStrip.
    draw.Draw({.material = sharedMaterial(),
               .color = color,
               .line = &strip,
               .lineTextureLength = textureMode == LineTextureMode::Tile ? strip.length : 1.0f});
}

}  // namespace eng
