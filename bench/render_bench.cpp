// Sprite drawing in a headless run: culling and visibility alone (every headless frame), and a
// frame drawn for a screenshot.
#include <benchmark/benchmark.h>

#include "bench/bench_engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"

namespace vs::bench {
namespace {

void Add200Sprites(eng::Engine& engine) {
    eng::Scene& scene = engine.scene();
    eng::GameObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<eng::Camera>().orthographicSize = 5;
    const auto sprite = engine.resources().Load<eng::Sprite>("Sprites/Demo/anchor");
    for (int i = 0; i < 200; ++i) {
        eng::GameObject& object = scene.CreateObject("Sprite");
        object.transform().SetPosition(
            {static_cast<float>(i % 20) * 0.8f - 8, static_cast<float>(i / 20) * 0.9f - 4, 0});
        object.AddComponent<eng::SpriteRenderer>().sprite = sprite;
    }
    engine.Step();
}

void RenderLoop(benchmark::State& state, bool draw) {
    auto engine = StartHeadlessEngine(state);
    if (!engine) return;
    Add200Sprites(*engine);
    eng::Renderer& renderer = engine->renderer();
    for (auto _ : state) {
        renderer.BeginFrame();
        renderer.RenderCameras(engine->scene(), draw);
        renderer.EndFrame(draw);
    }
    state.counters["drawCalls"] = static_cast<double>(renderer.stats().drawCalls);
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}

void BM_Render200SpritesCulledOnly(benchmark::State& state) {
    RenderLoop(state, false);
}
void BM_Render200SpritesDrawn(benchmark::State& state) {
    RenderLoop(state, true);
}
BENCHMARK(BM_Render200SpritesCulledOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Render200SpritesDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vs::bench
