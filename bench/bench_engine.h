#pragma once
// A headless engine for benchmarks, with its data in a scratch folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/resource_roots.h"
#include "engine/runtime/engine.h"

namespace vs::bench {

// Null (and the benchmark skipped with the reason) if the engine cannot start.
inline std::unique_ptr<eng::Engine> StartHeadlessEngine(benchmark::State& state) {
    eng::EngineConfig config;
    config.headless = true;
    config.resourceRoots = DefaultResourceRoots();
    config.platform.dataFolder = std::filesystem::temp_directory_path() / "vineswing-bench";
    auto engine = std::make_unique<eng::Engine>();
    std::string error;
    if (!engine->Initialize(config, error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    return engine;
}

}  // namespace vs::bench
