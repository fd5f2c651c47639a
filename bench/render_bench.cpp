// Sprite drawing in a headless run: culling and visibility alone (every headless frame), a frame
// drawn for a screenshot, and visibility along a long strip of scenery under a moving camera.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/bench_engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/runtime/frame_phases.h"

namespace vs::bench {
namespace {

// Lays the sprites out in 10 rows of 20 around the origin: x runs from -8 to 7.2 in steps of 0.8,
// y from -4 to 4.1 in steps of 0.9. Sprite 45, for example, is in column 5 of row 2, at (-4,
// -2.2). All 200 share one loaded sprite.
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
        object.AddComponent<eng::SpriteRenderer>().SetSprite(sprite);
    }
    // Steps once here because RenderLoop never steps the engine itself; the frame that takes in
    // the new objects stays out of the timing.
    engine.Step();
}

// Nothing moves between iterations, so each one renders the same scene. The flag draw goes
// straight to RenderFrame and is the sole difference between the two benchmarks built on this
// loop.
void RenderLoop(benchmark::State& state, bool draw) {
    auto engine = StartHeadlessEngine(state);
    if (!engine) return;
    Add200Sprites(*engine);
    eng::Renderer& renderer = engine->renderer();
    for (auto _ : state) eng::RenderFrame(engine->scene(), renderer, draw);
    // Read once, after the loop, so collecting the counters adds nothing to the measured time.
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

// A swinging frame's scenery: 530 sprites over 400 units of level, of which 20 (the player, the
// rope, a few animals) move every frame, and a camera running along x at a swing's pace.
constexpr int kStripSprites = 530;
constexpr int kMovingSprites = 20;
constexpr float kStripLength = 400;

void BM_VisibilityAlongAStrip(benchmark::State& state) {
    auto engine = StartHeadlessEngine(state);
    if (!engine) return;
    eng::Scene& scene = engine->scene();
    eng::GameObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.AddComponent<eng::Camera>().orthographicSize = 5;
    const auto sprite = engine->resources().Load<eng::Sprite>("Sprites/Demo/anchor");
    std::vector<eng::Transform*> moving;
    for (int i = 0; i < kStripSprites; ++i) {
        eng::GameObject& object = scene.CreateObject("Scenery");
        // Multiplying by the float length first keeps the division out of integers. Sprites stand
        // about 0.75 units apart, the last at x = 399.2.
        const float x = kStripLength * static_cast<float>(i) / kStripSprites;
        object.transform().SetPosition({x, static_cast<float>(i % 7) - 3, 0});
        object.AddComponent<eng::SpriteRenderer>().SetSprite(sprite);
        // The integer step is 530 / 20 = 26, so sprites 0, 26, 52 and so on up to 520 become
        // movers.
        if (i % (kStripSprites / kMovingSprites) == 0) moving.push_back(&object.transform());
    }
    engine->Step();
    eng::Renderer& renderer = engine->renderer();
    float cameraX = 0;
    for (auto _ : state) {
        // At 0.15 units an iteration, one pass along the strip takes about 2,667 iterations; then
        // the camera jumps back to 0.
        cameraX = cameraX > kStripLength ? 0 : cameraX + 0.15f;
        cameraObject.transform().SetPosition({cameraX, 0, -10});
        for (std::size_t i = 0; i < moving.size(); ++i) {
            // Movers travel with the camera, half a unit apart from 5 units left of it, and bob
            // between -1 and 1. These position writes are part of the timed work.
            moving[i]->SetPosition({cameraX + static_cast<float>(i) * 0.5f - 5, std::sin(cameraX + static_cast<float>(i)), 0});
        }
        eng::RenderFrame(scene, renderer, false);
    }
}
// The console shows just the aggregates of the five repetitions, each of which starts again with
// the camera at 0.
BENCHMARK(BM_VisibilityAlongAStrip)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace vs::bench
