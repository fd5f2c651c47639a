// A focused name field in frames where nothing is typed: its caret blinks, and the frames are
// drawn. They should allocate nothing; a frame that types a character may.
#include <benchmark/benchmark.h>

#include <SDL_events.h>

#include <cstdint>

#include "bench/allocation_counter.h"
#include "bench/bench_engine.h"
#include "engine/runtime/frame_phases.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace vs::bench {
namespace {

void FocusedFieldIdleFrames(benchmark::State& state) {
    auto engine = StartHeadlessEngine(state);
    if (!engine) return;
    eng::Scene& scene = engine->scene();
    eng::Canvas& canvas = scene.CreateObject("Canvas").AddComponent<eng::Canvas>();
    eng::Image& box = scene.CreateObject("Name", &canvas.transform()).AddComponent<eng::Image>();
    box.rectTransform().SetSizeDelta({900, 130});
    eng::Text& label = scene.CreateObject("Text", &box.transform()).AddComponent<eng::Text>();
    label.rectTransform().SetSizeDelta({840, 110});
    label.fontSize = 56;
    label.wrap = false;
    label.alignment = eng::TextAnchor::MiddleLeft;
    eng::InputField& field = box.gameObject().AddComponent<eng::InputField>();
    field.textComponent = &label;
    field.SetText("风度翩翩荡秋千");
    field.ActivateInputField();
    SDL_Event left{};
    left.type = SDL_KEYDOWN;
    left.key.keysym.sym = SDLK_LEFT;
    field.OnSdlEvent(left);
    // A second of frames: the caret has been on and off, measured and drawn.
    for (int i = 0; i < 60; ++i) {
        engine->Step();
        eng::RenderFrame(scene, engine->renderer(), true);
    }
    std::uint64_t allocations = 0;
    double frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        engine->Step();
        eng::RenderFrame(scene, engine->renderer(), true);
        allocations += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
}
BENCHMARK(FocusedFieldIdleFrames)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vs::bench
