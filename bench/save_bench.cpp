// What a save costs the frame: the whole write done on the main thread, against the snapshot the
// frame takes now while a worker writes. Compare the two medians:
//   vs_bench --benchmark_filter=Save --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "game/progress/game_save.h"
#include "tests/support/game_scene.h"

namespace {

namespace fs = std::filesystem;

fs::path ScratchFolder(const char* name) {
    const fs::path folder = fs::temp_directory_path() / (std::string(name) + std::to_string(std::random_device()()));
    fs::create_directories(folder);
    return folder;
}

std::string TemplateText() {
    return eng::ReadFile(fs::path(VINESWING_RESOURCES) / "Save/save.xml").value_or("");
}

// A fresh install's save file: the template with its report sections filled in.
std::string FreshSaveText(const fs::path& folder) {
    const eng::Log::Sink previous = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    {
        vs::testing::GameScene game;
        vs::GameSave& save = game.scene.CreateObject("GameSave").AddComponent<vs::GameSave>();
        save.Open(folder, TemplateText());
        save.Flush();
    }
    eng::Log::SetSink(previous);
    return eng::ReadFile(folder / vs::GameSave::FileName).value_or("");
}

// The write as every death and run end used to do it, inside the frame.
void BM_SaveWrittenInTheFrame(benchmark::State& state) {
    const fs::path folder = ScratchFolder("vs-save-bench-sync");
    const std::string text = FreshSaveText(folder);
    for (auto _ : state) benchmark::DoNotOptimize(eng::WriteFileAtomically(folder / "save.xml", text));
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveWrittenInTheFrame)->Unit(benchmark::kMicrosecond);

// A change and the frame that snapshots it; the worker writes meanwhile.
void BM_SaveSnapshotInTheFrame(benchmark::State& state) {
    const fs::path folder = ScratchFolder("vs-save-bench-async");
    {
        // Waking without a platform logs once per repetition; the figure is what matters here.
        const eng::Log::Sink previous = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
        vs::testing::GameScene game;
        vs::GameSave& save = game.scene.CreateObject("GameSave").AddComponent<vs::GameSave>();
        save.Open(folder, TemplateText());
        game.Frame();
        int coins = 0;
        for (auto _ : state) {
            save.SetCoin(++coins);
            game.Frame();
        }
        save.Flush();
        eng::Log::SetSink(previous);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveSnapshotInTheFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
