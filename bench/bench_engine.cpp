/*
 * Draws one frame between BeginFrame and EndFrame, with the canvases last so that they land over
 * the cameras' picture.
 */
#include "bench/bench_engine.h"

#include "engine/ui/render_canvases.h"

namespace vs::bench {

void DrawFrame(eng::Engine& engine) {
    eng::Renderer& renderer = engine.renderer();
    renderer.BeginFrame();
    renderer.RenderCameras(engine.scene(), true);
    eng::RenderCanvases(engine.scene(), renderer);
    renderer.EndFrame(true);
}

}  // namespace vs::bench
