#include "game/world/shapes/tiled_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/draw_context.h"
#include "game/world/shapes/sprite_frame.h"

namespace vs {

namespace {

// One axis of the area, in fractions of the frame: its bounds, where the fade ends and where each
// repeat begins.
class Axis {
public:
    Axis(float lo, float hi, float fadeFraction, float scale, float offset)
        : lo_(lo), hi_(hi), fade_(fadeFraction), scale_(scale), offset_(offset) {}

    // False when the area is empty along this axis or needs more cuts than the budget.
    bool Cut() {
        if (hi_ <= lo_) return false;
        const float t0 = Repeat(lo_), t1 = Repeat(hi_);
        const float first = std::floor(std::min(t0, t1)) + 1, end = std::max(t0, t1);
        if (end - first > MaxCutsPerAxis - 4) return false;
        Add(lo_);
        Add(hi_);
        if (fade_ > 0) {
            Add(std::min(lo_ + fade_, hi_));
            Add(std::max(hi_ - fade_, lo_));
        }
        for (float k = first; k < end; ++k) Add((k - offset_) / scale_);
        std::sort(cuts_.begin(), cuts_.begin() + count_);
        return true;
    }
    int cells() const { return count_ - 1; }
    float From(int cell) const { return cuts_[static_cast<std::size_t>(cell)]; }
    float To(int cell) const { return cuts_[static_cast<std::size_t>(cell) + 1]; }
    // Which repeat the cell lies in: its coordinates within that repeat run over 0..1.
    float RepeatIndex(int cell) const { return std::floor(Repeat((From(cell) + To(cell)) / 2)); }
    float Repeat(float f) const { return f * scale_ + offset_; }
    float Weight(float f) const {
        return fade_ > 0 ? std::clamp(std::min(f - lo_, hi_ - f) / fade_, 0.0f, 1.0f) : 1.0f;
    }

private:
    void Add(float f) { cuts_[static_cast<std::size_t>(count_++)] = f; }

    float lo_, hi_, fade_, scale_, offset_;
    std::array<float, MaxCutsPerAxis> cuts_{};
    int count_ = 0;
};

float FadeFraction(float fade, eng::Vec2 axis) {
    const float length = axis.Length();
    return fade > 0 && length > 0 ? fade / length : 0;
}

}  // namespace

void DrawTiledOverlay(eng::DrawContext& draw, const SpriteFrame& frame, const TiledOverlay& overlay) {
    const eng::Vec4& st = overlay.st;
    if (!overlay.texture || st.x == 0 || st.y == 0) return;
    Axis x(overlay.area.x, overlay.area.z, FadeFraction(overlay.fade, frame.across), st.x, st.z);
    Axis y(overlay.area.y, overlay.area.w, FadeFraction(overlay.fade, frame.up), st.y, st.w);
    if (!x.Cut() || !y.Cut()) return;
    const eng::UVRect& tile = overlay.tile;
    // Split along the other diagonal: SDL 2.26's software renderer turns two triangles split from
    // corner 0 to 2 into a scaled blit that can read past the texture and crash.
    constexpr int kIndices[6] = {0, 1, 3, 1, 2, 3};
    for (int row = 0; row < y.cells(); ++row) {
        const float y0 = y.From(row), y1 = y.To(row);
        if (y1 - y0 <= 1e-6f) continue;
        const float rowRepeat = y.RepeatIndex(row);
        for (int col = 0; col < x.cells(); ++col) {
            const float x0 = x.From(col), x1 = x.To(col);
            if (x1 - x0 <= 1e-6f) continue;
            const float colRepeat = x.RepeatIndex(col);
            const eng::Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            eng::Vertex vertices[4];
            for (int i = 0; i < 4; ++i) {
                const eng::Vec2 f = corners[i];
                const float s = x.Repeat(f.x) - colRepeat, t = y.Repeat(f.y) - rowRepeat;
                eng::Color color = overlay.color;
                color.a *= x.Weight(f.x) * y.Weight(f.y);
                vertices[i] = {
                    frame.At(f.x, f.y), {tile.u0 + (tile.u1 - tile.u0) * s, tile.v0 + (tile.v1 - tile.v0) * t}, color};
            }
            draw.AddTriangles(overlay.texture, vertices, kIndices);
        }
    }
}

}  // namespace vs
