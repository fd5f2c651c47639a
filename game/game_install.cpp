#include "game/game_install.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/scene.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_manager.h"
#include "engine/resources/template.h"
#include "engine/runtime/engine.h"
#include "game/devtools/auto_player.h"
#include "game/devtools/match_tally.h"
#include "game/devtools/run_trace.h"
#include "game/game_components.h"
#include "game/game_layers.h"
#include "game/swing/rope_shader.h"
#include "game/world/shapes/scenery_shaders.h"

namespace vs {
namespace {

void RegisterScene(eng::Engine& engine, const char* name) {
    engine.sceneManager().Register(name, [&engine, name](eng::Scene& scene) {
        auto layout = engine.resources().Load<eng::Template>(std::string("Scenes/") + name);
        if (layout) eng::Instantiate(scene, *layout, nullptr);
    });
}

}  // namespace

void InstallGame(eng::Engine& engine, const GameOptions& options) {
    DefineGameLayers();
    SetLayerCollisions(engine.physics());
    RegisterGameComponents(engine.resources().components());
    RegisterRopeShader(engine.renderer().shaders());
    RegisterSceneryShaders(engine.renderer().shaders());
    RegisterScene(engine, "Initialization");
    RegisterScene(engine, "Game");

    eng::Scene& scene = engine.scene();
    eng::GameObject& tools = scene.CreateObject("DevTools");
    scene.DontDestroyOnLoad(tools);
    if (options.autoplay) tools.AddComponent<AutoPlayer>();
    RunTrace& trace = tools.AddComponent<RunTrace>();
    trace.Open(options.traceFile);
    // The report is built at exit, after the scene may have let the trace go.
    engine.report().AddContributor(eng::Guarded(trace.Life(), [&trace](nlohmann::json& report) {
        report["distance"] = trace.bestDistance();
        report["maxCombo"] = trace.maxCombo();
        report["deaths"] = trace.deaths();
        report["runs"] = trace.runs();
    }));
    MatchTally& matches = tools.AddComponent<MatchTally>();
    engine.report().AddContributor(eng::Guarded(matches.Life(), [&matches](nlohmann::json& report) {
        report["matches"] = matches.matches();
        report["places"] = matches.places();
    }));
    engine.sceneManager().LoadScene(options.skipIntro ? "Game" : "Initialization");
}

}  // namespace vs
