// The world generator's cost: one cycle of world per theme, and whole frames far into a run.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "game/world/map/map_creater.h"
#include "tests/support/game_harness.h"

namespace {

void GenerateCycle(benchmark::State& state) {
    vs::testing::GameHarness game;
    vs::GameManager* gm = vs::GameManager::existing();
    auto* map = eng::Scene::ActivePart<vs::MapCreater>();
    gm->SetMapType(static_cast<vs::MapType>(state.range(0)));
    map->Recreate();
    game.Step();
    for (auto _ : state) {
        map->CreateCycle();
        state.PauseTiming();
        // Keep the live world small: drop what was built, as the runners leaving it would.
        if (map->cyclesCreated() % 8 == 0) {
            map->Recreate();
            game.Step();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(GenerateCycle)->Arg(0)->Arg(1)->Arg(2)->ArgName("theme")->Unit(benchmark::kMicrosecond);

// A frame of an autoplayed run moved on to 2,000 m, with every kind of element active.
void RunFrameAt2000m(benchmark::State& state) {
    vs::GameOptions options;
    options.preloadAssets = true;  // frames as after the logo
    options.autoplay = true;
    vs::testing::GameHarness game(options);
    vs::GameManager* gm = vs::GameManager::existing();
    auto* map = eng::Scene::ActivePart<vs::MapCreater>();
    game.Step(60);
    // Build the world up to 2,000 m and put the run there.
    while (map->currentDistance < 2100) map->CreateCycle();
    eng::Scene::ActivePart<vs::Rope>()->Break();
    if (vs::PlayerPhysx* body = eng::Scene::ActivePart<vs::PlayerPhysx>()) {
        body->SetPosition({2000, 8});
        body->SetVelocity({0.2f, 0.1f});
        body->DoProjectileMotion();
    }
    gm->SetDistance(2000);
    game.Step(30);
    for (auto _ : state) game.Step();
    state.counters["objects"] = static_cast<double>(game.scene().objectCount());
}
BENCHMARK(RunFrameAt2000m)->Unit(benchmark::kMicrosecond);

}  // namespace
