// Heap allocations per frame of an autoplayed run, headless, beside the frame time. Frames that
// create no objects (steady swinging between cycles of world) should allocate nothing; frames
// that build a cycle of world or restart a run should allocate only for the objects they create.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/devtools/run_trace.h"
#include "game/flow/game_manager.h"
#include "game/world/map/map_creater.h"
#include "tests/support/game_harness.h"

namespace vs::bench {
namespace {

// The objects alive after the last frame, to tell which ones a frame created.
class ObjectCensus {
public:
    // Objects alive now that were not alive at the last call.
    std::size_t CountNew(const eng::Scene& scene) {
        previous_.swap(current_);
        current_.clear();
        for (const auto& object : scene.objects()) current_.push_back(object.get());
        std::sort(current_.begin(), current_.end());
        return static_cast<std::size_t>(std::count_if(current_.begin(), current_.end(), [this](const eng::GameObject* o) {
            return !std::binary_search(previous_.begin(), previous_.end(), o);
        }));
    }

private:
    std::vector<const eng::GameObject*> previous_, current_;
};

struct FrameTally {
    double frames = 0, allocations = 0, objects = 0;

    void Add(std::uint64_t frameAllocations, std::size_t created) {
        ++frames;
        allocations += static_cast<double>(frameAllocations);
        objects += static_cast<double>(created);
    }
    void Report(benchmark::State& state, const char* kind) const {
        const std::string name(kind);
        state.counters[name + "_frames"] = frames;
        state.counters[name + "_allocs/frame"] = frames > 0 ? allocations / frames : 0;
        state.counters[name + "_objects/frame"] = frames > 0 ? objects / frames : 0;
    }
};

// Every frame is counted in one kind: a world or run frame builds a cycle of world or starts a
// run; a spawning frame creates other objects (sparks, pickups' effects); a starting frame creates
// none but runs Start of the objects made in the frame before (their set-up ends there); a steady
// frame does neither. A match first waits for its three opponents.
void CountFrameAllocations(benchmark::State& state, bool match) {
    GameOptions options;
    options.preloadAssets = true;  // frames as after the logo
    options.autoplay = true;
    testing::GameHarness game(options);
    GameManager* gm = GameManager::existing();
    const auto* map = gm ? dynamic_cast<const MapCreater*>(eng::Scene::ActivePart<MapPort>()) : nullptr;
    const RunTrace* trace = game.scene().FindObjectOfType<RunTrace>(true);
    if (!game.ok() || !map || !trace) {
        state.SkipWithError("the game did not start");
        return;
    }
    if (match) {
        gm->SetAIMode(true);
        gm->StartGame();
    }
    game.Step(match ? 12 * 60 : 120);
    ObjectCensus census;
    census.CountNew(game.scene());
    FrameTally steady, starting, spawning, worldOrRun;
    std::size_t createdBefore = 0;
    for (auto _ : state) {
        const long cycles = map->cyclesCreated();
        const int runs = trace->runs();
        const std::uint64_t before = AllocationCount();
        game.Step();
        const std::uint64_t allocations = AllocationCount() - before;
        state.PauseTiming();
        const std::size_t created = census.CountNew(game.scene());
        if (map->cyclesCreated() != cycles || trace->runs() != runs) {
            worldOrRun.Add(allocations, created);
        } else if (created > 0) {
            spawning.Add(allocations, created);
        } else if (createdBefore > 0) {
            starting.Add(allocations, created);
        } else {
            steady.Add(allocations, created);
        }
        createdBefore = created;
        state.ResumeTiming();
    }
    steady.Report(state, "steady");
    starting.Report(state, "starting");
    spawning.Report(state, "spawning");
    worldOrRun.Report(state, "world_or_run");
}
void AutoplayedFrameAllocations(benchmark::State& state) { CountFrameAllocations(state, false); }
BENCHMARK(AutoplayedFrameAllocations)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void MatchFrameAllocations(benchmark::State& state) { CountFrameAllocations(state, true); }
BENCHMARK(MatchFrameAllocations)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vs::bench
