#include "app/run_app.h"

#include <chrono>
#include <cstdio>

#include "app/game_entry.h"
#include "app/resource_roots.h"
#include "engine/runtime/engine.h"

namespace vs {

int RunApp(const CommandLine& options) {
    eng::EngineConfig config = options.engine;
    if (config.resourceRoots.empty()) config.resourceRoots = DefaultResourceRoots();
    eng::Engine engine;
    std::string error;
    if (!engine.Initialize(config, error)) {
        std::fprintf(stderr, "vineswing: %s\n", error.c_str());
        return kFailureExitCode;
    }
    StartGame(engine, options);
    const auto start = std::chrono::steady_clock::now();
    engine.Run(options.frames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!options.reportFile.empty() &&
        !engine.report().Write(options.reportFile, engine.time().frameCount(), seconds)) {
        return kFailureExitCode;
    }
    return 0;
}

}  // namespace vs
