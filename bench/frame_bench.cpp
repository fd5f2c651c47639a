// What the engine's frame costs around the game's own work.
#include <benchmark/benchmark.h>

#include "bench/bench_engine.h"

namespace vs::bench {
namespace {

class TrivialUpdate : public eng::Behaviour {
public:
    void Update() override { benchmark::DoNotOptimize(++calls_); }

private:
    long calls_ = 0;
};

void BM_FrameWith1000TrivialUpdates(benchmark::State& state) {
    auto engine = StartHeadlessEngine(state);
    if (!engine) return;
    for (int i = 0; i < 1000; ++i) engine->scene().CreateObject("Object").AddComponent<TrivialUpdate>();
    engine->Step();
    for (auto _ : state) engine->Step();
}
BENCHMARK(BM_FrameWith1000TrivialUpdates)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vs::bench
