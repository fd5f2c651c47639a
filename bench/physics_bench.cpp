// Trigger contacts as the game makes them: colliders moved by code every frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_engine.h"
#include "engine/physics/box_collider2d.h"

namespace vs::bench {
namespace {

void BM_PhysicsStepWith50MovingTriggers(benchmark::State& state) {
    auto engine = StartHeadlessEngine(state);
    if (!engine) return;
    eng::Scene& scene = engine->scene();
    constexpr int kCount = 50;
    std::vector<eng::Transform*> movers;
    for (int i = 0; i < kCount; ++i) {
        eng::GameObject& object = scene.CreateObject("Trigger");
        object.AddComponent<eng::BoxCollider2D>().SetIsTrigger(true);
        movers.push_back(&object.transform());
    }
    engine->Step();
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        // Neighbours slide over each other and apart again, so contacts begin and end.
        for (int i = 0; i < kCount; ++i) {
            const float sway = std::sin(0.05f * static_cast<float>(frame) + static_cast<float>(i));
            movers[static_cast<std::size_t>(i)]->SetPosition({1.5f * static_cast<float>(i) + sway, 0.5f * sway, 0});
        }
        engine->physics().Step(scene, eng::Engine::kHeadlessFrameTime);
    }
}
BENCHMARK(BM_PhysicsStepWith50MovingTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vs::bench
