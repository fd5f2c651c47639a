// The swing's own cost: one rope step (a 40-point chain and at most 7 relaxation passes) beside
// Box2D's b2Rope with the same points and iterations, and whole frames of game logic.
#include <benchmark/benchmark.h>
#include <box2d/b2_rope.h>

#include <vector>

#include "game/flow/game_manager.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_scene.h"
#include "tests/support/swing_rig.h"
#include "tests/support/run_flags_access.h"

namespace {

constexpr int kPoints = 40;

// A rope of 10 units (40 segments) swinging on its own, as after a connection.
void RopeSwingStep(benchmark::State& state) {
    vs::testing::GameScene game;
    vs::testing::SwingRig rig(game.scene, kPoints);
    game.Frame();
    vs::testing::RunFlagsAccess::SetGaming(*rig.manager, true);
    rig.rope->launchTargetPoint = {0, 10};
    rig.body->SetPosition({7, 3});
    rig.body->SetVelocity({0, -0.2f});
    rig.rope->launchLength = 10;
    rig.rope->Connect();
    for (auto _ : state) rig.rope->OnConnecting();
    state.counters["points"] = static_cast<double>(rig.rope->currentPoints().size());
}
BENCHMARK(RopeSwingStep);

// Box2D's rope on the same chain: position-based stretching only, 7 iterations per step.
void Box2DRopeStep(benchmark::State& state) {
    std::vector<b2Vec2> vertices(kPoints + 1);
    std::vector<float> masses(kPoints + 1, 0.01f);
    for (int i = 0; i <= kPoints; ++i) vertices[static_cast<std::size_t>(i)] = {0.7f * i * 0.25f, 10 - 0.7f * i * 0.25f};
    masses[0] = 0;
    masses[kPoints] = 0.2f;
    b2RopeDef def;
    def.vertices = vertices.data();
    def.count = kPoints + 1;
    def.masses = masses.data();
    def.gravity = {0, -10};
    def.tuning.stretchingModel = b2_pbdStretchingModel;
    def.tuning.bendingModel = b2_springAngleBendingModel;
    def.tuning.bendHertz = 0;
    def.tuning.bendDamping = 0;
    b2Rope rope;
    rope.Create(def);
    for (auto _ : state) rope.Step(0.015f, 7, {0, 10});
}
BENCHMARK(Box2DRopeStep);

// One whole headless frame of a swinging run (autoplay), without rendering. A fixed count of
// frames, so that every run times the same stretch of the run.
void SwingingRunFrame(benchmark::State& state) {
    vs::GameOptions options;
    options.preloadAssets = true;  // frames as after the logo
    options.autoplay = true;
    vs::testing::GameHarness game(options);
    game.Step(120);
    for (auto _ : state) game.Step();
}
BENCHMARK(SwingingRunFrame)->Iterations(20000);

}  // namespace
