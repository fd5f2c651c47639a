#pragma once
// Where shaders and the UI send triangles. Consecutive triangles with the same texture and blend
// mode are gathered into one batch; a change of either, of the transform or of the clip sends the
// batch on. Positions are in the space of the current pass; the context maps them to target pixels.
#include <SDL_render.h>

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/blend_mode.h"
#include "engine/render/geometry.h"
#include "engine/render/line_strip.h"
#include "engine/render/shader.h"

namespace eng {

struct RenderStats {
    int drawCalls = 0;  // batches submitted (one SDL_RenderGeometry each)
    int triangles = 0;
    int renderers = 0;  // world renderers drawn by cameras
};

// Receives finished batches, positions in target pixels (y down).
class GeometrySink {
public:
    virtual ~GeometrySink() = default;
    virtual void Submit(const Texture* texture, BlendMode blend, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices) = 0;
};

// A stretch of a line strip or of texture space, from..to.
struct Interval {
    float from = 0, to = 1;
};

class DrawContext {
public:
    DrawContext(const ShaderRegistry& shaders, GeometrySink& sink) : shaders_(shaders), sink_(sink) {}
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // Maps the pass's coordinates to target pixels.
    void SetTransform(const Affine2& toPixels);
    const Affine2& transform() const { return toPixels_; }

    // Runs the material's shader on the input.
    void Draw(const ShaderInput& input);

    // A null texture draws solid colour.
    void AddQuad(const Texture* texture, const Quad& corners, const UVRect& uv, Color color,
                 BlendMode blend = BlendMode::Alpha);
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      BlendMode blend = BlendMode::Alpha);
    // The part of the strip between the fractions `along` of its length, with the texture's u running
    // linearly from u.from to u.to over it (v runs 0 on the left edge to 1 on the right). A u range
    // wider than one repeats the texture: the strip is cut where u crosses a whole number.
    void AddStripSection(const Texture* texture, const LineStrip& strip, Interval along, Interval u, Color color,
                         BlendMode blend = BlendMode::Alpha);

    // Sends the pending batch to the sink.
    void Flush();

    const RenderStats& stats() const { return stats_; }
    RenderStats& stats() { return stats_; }

private:
    void Begin(const Texture* texture, BlendMode blend, std::size_t vertexCount);
    void Push(const Vertex& v);
    void PushQuadIndices(int base);
    void PushStripQuad(const StripPoint& a, const StripPoint& b, float ua, float ub, Color color);

    const ShaderRegistry& shaders_;
    GeometrySink& sink_;
    Affine2 toPixels_;
    const Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    RenderStats stats_;
};

}  // namespace eng
