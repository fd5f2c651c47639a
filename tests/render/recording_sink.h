#pragma once
// A geometry sink that keeps every batch, for tests of what shaders and renderers emit.
#include <vector>

#include "engine/render/draw_context.h"

namespace eng::render_test {

struct RecordedBatch {
    const Texture* texture;
    BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

class RecordingSink : public GeometrySink {
public:
    void Submit(const Texture* texture, BlendMode blend, std::span<const SDL_Vertex> vertices,
                std::span<const int> indices) override {
        batches.push_back({texture, blend, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }
    std::vector<RecordedBatch> batches;
};

}  // namespace eng::render_test
