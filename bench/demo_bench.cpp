// One whole frame of the demo scene, as a headless run steps it and as a screenshot draws it.
#include <benchmark/benchmark.h>

#include "app/demo_scene.h"
#include "bench/bench_engine.h"
#include "engine/runtime/frame_phases.h"

namespace vs::bench {
namespace {

std::unique_ptr<eng::Engine> StartDemo(benchmark::State& state) {
    auto engine = StartHeadlessEngine(state);
    if (!engine) return nullptr;
    engine->sceneManager().Register(std::string(kDemoSceneName), BuildDemoScene);
    engine->LoadSceneNow(kDemoSceneName);
    engine->Step();
    return engine;
}

void BM_DemoFrameHeadless(benchmark::State& state) {
    auto engine = StartDemo(state);
    if (!engine) return;
    for (auto _ : state) engine->Step();
}
BENCHMARK(BM_DemoFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_DemoFrameDrawn(benchmark::State& state) {
    auto engine = StartDemo(state);
    if (!engine) return;
    for (auto _ : state) {
        engine->Step();
        eng::RenderFrame(engine->scene(), engine->renderer(), true);
    }
}
BENCHMARK(BM_DemoFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vs::bench
