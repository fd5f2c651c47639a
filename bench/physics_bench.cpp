// Physics frames as the game makes them: colliders moved by code, a few rays and bounds queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/bench_engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"

namespace vs::bench {
namespace {

constexpr int kWorldColliders = 250;

float Sway(long frame, int i) { return std::sin(0.05f * static_cast<float>(frame) + static_cast<float>(i)); }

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
            const float sway = Sway(frame, i);
            movers[static_cast<std::size_t>(i)]->SetPosition({1.5f * static_cast<float>(i) + sway, 0.5f * sway, 0});
        }
        // The physics phase alone: what is timed.
        engine->physics().Step(scene, eng::Engine::kHeadlessFrameTime);
    }
}
BENCHMARK(BM_PhysicsStepWith50MovingTriggers)->Unit(benchmark::kMicrosecond);

// A stretch of world: solid ground pieces in rows, every fifth a trigger, some under parents the
// way buildings hold their pieces; the first `moving` of them sway each frame.
class World {
public:
    World(eng::Scene& scene, int moving) : moving_(moving) {
        for (int i = 0; i < kWorldColliders; ++i) {
            eng::Transform* parent = i % 3 == 0 ? nullptr : &scene.CreateObject("Building").transform();
            eng::GameObject& object = scene.CreateObject("Piece", parent);
            object.transform().SetPosition(Home(i));
            auto& box = object.AddComponent<eng::BoxCollider2D>();
            box.SetSize({1.2f, 0.8f});
            box.SetIsTrigger(i % 5 == 0);
            colliders_.push_back(&box);
        }
    }
    void Move(long frame) {
        for (int i = 0; i < moving_; ++i) {
            const float sway = Sway(frame, i);
            colliders_[static_cast<std::size_t>(i)]->transform().SetPosition(Home(i) + eng::Vec3{sway, 0.5f * sway, 0});
        }
    }
    const std::vector<eng::BoxCollider2D*>& colliders() const { return colliders_; }

private:
    static eng::Vec3 Home(int i) { return {1.5f * static_cast<float>(i % 50), 2.0f * static_cast<float>(i / 50), 0}; }

    int moving_;
    std::vector<eng::BoxCollider2D*> colliders_;
};

// Frames of the world: the movers sway, then queries (the frame's game code), then the step.
template <class Queries>
void WorldFrames(benchmark::State& state, int moving, Queries&& queries) {
    auto engine = StartHeadlessEngine(state);
    if (!engine) return;
    eng::Scene& scene = engine->scene();
    World world(scene, moving);
    engine->Step();
    long frame = 0;
    for (auto _ : state) {
        world.Move(++frame);
        queries(engine->physics(), world);
        // The physics phase alone: what is timed.
        engine->physics().Step(scene, eng::Engine::kHeadlessFrameTime);
    }
}

void NoQueries(eng::Physics2D&, const World&) {}

void BM_PhysicsStep250CollidersFewMove(benchmark::State& state) { WorldFrames(state, 5, NoQueries); }
BENCHMARK(BM_PhysicsStep250CollidersFewMove)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep250CollidersAllMove(benchmark::State& state) { WorldFrames(state, kWorldColliders, NoQueries); }
BENCHMARK(BM_PhysicsStep250CollidersAllMove)->Unit(benchmark::kMicrosecond);

// Rays cast after the moves, as the camera, the rope and the player's probes do within one frame.
void BM_Physics40RaysPerFrame250Colliders(benchmark::State& state) {
    WorldFrames(state, 5, [](eng::Physics2D& physics, const World&) {
        for (int ray = 0; ray < 40; ++ray) {
            const eng::Vec2 from{0.75f * static_cast<float>(ray), 12};
            benchmark::DoNotOptimize(physics.Raycast(from, {0, -1}));
        }
    });
}
BENCHMARK(BM_Physics40RaysPerFrame250Colliders)->Unit(benchmark::kMicrosecond);

// Every collider's bounds, once a frame, as the autoplay bot looks for its next target.
void BM_PhysicsBoundsOf250Colliders(benchmark::State& state) {
    WorldFrames(state, 5, [](eng::Physics2D&, const World& world) {
        float right = 0;
        for (const eng::BoxCollider2D* collider : world.colliders()) right = std::fmax(right, collider->bounds().xMax());
        benchmark::DoNotOptimize(right);
    });
}
BENCHMARK(BM_PhysicsBoundsOf250Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vs::bench
