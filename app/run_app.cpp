/*
 * Takes one run from options to exit status. The checks of folders, output files and catalogue ids
 * come before the engine is initialized, so bad input ends the run early.
 */
#include "app/run_app.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/catalogue_choice.h"
#include "app/game_entry.h"
#include "app/output_files.h"
#include "app/resource_roots.h"
#include "app/world_figures.h"
#include "engine/runtime/engine.h"

namespace vs {

namespace {

int Fail(const std::string& error) {
    std::fprintf(stderr, "vineswing: %s\n", error.c_str());
    return kFailureExitCode;
}

}  // namespace

int RunApp(const CommandLine& options) {
    eng::EngineConfig config = options.engine;
    // Filled in first because both the root check and the catalogue check read these roots.
    if (config.resourceRoots.empty()) config.resourceRoots = DefaultResourceRoots();
    std::string error;
    if (!CheckResourceRoot(config.resourceRoots, error) || !CheckOutputFiles(options, error)) return Fail(error);
    if (!CheckCatalogueChoice(config.resourceRoots, options, error)) {
        // A bad id counts as a command-line mistake, so it gets the usage line and that exit
        // status instead of Fail's.
        std::fprintf(stderr, "%s\n", UsageErrorLine(error).c_str());
        return kUsageExitCode;
    }
    eng::Engine engine;
    if (!engine.Initialize(config, error)) return Fail(error);
    StartGame(engine, options);
    ReportWorldFigures(engine);
    // Start-up stays outside the measured time, which covers Run alone.
    const auto start = std::chrono::steady_clock::now();
    engine.Run(options.frames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!options.reportFile.empty() &&
        !engine.report().Write(options.reportFile, engine.time().frameCount(), seconds)) {
        return Fail("cannot write --report file '" + options.reportFile.string() + "'");
    }
    return 0;
}

}  // namespace vs
