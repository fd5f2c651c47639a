// Scene teardown: destroying part or all of a large world at the end of one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace {

// A tracked component that updates, and one that only holds data, as world pieces do.
struct TrackedPiece : eng::Behaviour {
    std::type_index TrackType() const override { return typeid(TrackedPiece); }
    void Update() override { ++updates; }
    int updates = 0;
};
struct PlainPiece : eng::Behaviour {};

std::vector<eng::GameObject*> BuildWorld(eng::Scene& scene, int count) {
    std::vector<eng::GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        eng::GameObject& object = scene.CreateObject("piece");
        object.AddComponent<TrackedPiece>();
        object.AddComponent<PlainPiece>();
        objects.push_back(&object);
    }
    scene.RunStart();
    return objects;
}

// Times the teardown alone: each iteration builds a fresh world, and frees what is left, untimed.
template <class TearDown>
void TimeTeardown(benchmark::State& state, TearDown tearDown) {
    const int count = static_cast<int>(state.range(0));
    eng::Time time;
    for (auto _ : state) {
        state.PauseTiming();
        {
            eng::Scene scene(time);
            const std::vector<eng::GameObject*> objects = BuildWorld(scene, count);
            state.ResumeTiming();
            tearDown(scene, objects);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

// Every other object goes, so the survivors are spread over every list.
void SceneDestroyHalf(benchmark::State& state) {
    TimeTeardown(state, [](eng::Scene& scene, const std::vector<eng::GameObject*>& objects) {
        for (std::size_t i = 0; i < objects.size(); i += 2) scene.Destroy(objects[i]);
        scene.EndFrame();
    });
}
BENCHMARK(SceneDestroyHalf)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond)->Complexity();

// A restart: every object unloaded at once.
void SceneUnloadAll(benchmark::State& state) {
    TimeTeardown(state, [](eng::Scene& scene, const std::vector<eng::GameObject*>&) { scene.UnloadNonPersistent(); });
}
BENCHMARK(SceneUnloadAll)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond)->Complexity();

// One frame of a world where few pieces update: the update pass should not visit the rest.
void SceneUpdatePasses(benchmark::State& state) {
    eng::Time time;
    eng::Scene scene(time);
    for (int i = 0; i < 8000; ++i) {
        eng::GameObject& object = scene.CreateObject("piece");
        object.AddComponent<PlainPiece>();
        if (i % 100 == 0) object.AddComponent<TrackedPiece>();
    }
    scene.RunStart();
    for (auto _ : state) {
        // The update passes alone: what is timed.
        scene.RunUpdate();
        scene.RunLateUpdate();
    }
}
BENCHMARK(SceneUpdatePasses)->Unit(benchmark::kMicrosecond);

}  // namespace
