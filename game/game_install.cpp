/*
 * Puts the game into an engine that is already running. Layers, component types and shaders are
 * registered first, then the two scenes as callbacks that run whenever such a scene is built, and
 * the start-up scene is loaded last, since its layout needs what was registered before. In between
 * comes a developer object that outlives scene changes; its components gather figures which the
 * engine's report reads through callbacks at exit.
 */
#include "game/game_install.h"

#include <functional>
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
#include "game/devtools/launch_choice.h"
#include "game/devtools/quick_start.h"
#include "game/devtools/run_trace.h"
#include "game/devtools/session_tally.h"
#include "game/flow/asset_preloader.h"
#include "game/game_components.h"
#include "game/game_layers.h"
#include "game/hud/guide/spotlight_shader.h"
#include "game/hud/hud_shaders.h"
#include "game/swing/rope_shader.h"
#include "game/ui/progression/fill_shader.h"
#include "game/world/shapes/scenery_shaders.h"

namespace vs {
namespace {

// The stored callback holds the engine by reference and the name as a bare pointer, so both must
// live as long as the scene can be loaded; string literals do. A layout that fails to load leaves
// the scene without it, but the extra step still runs.
void RegisterScene(eng::Engine& engine, const char* name, std::function<void(eng::Scene&)> extra = {}) {
    engine.sceneManager().Register(name, [&engine, name, extra = std::move(extra)](eng::Scene& scene) {
        auto layout = engine.resources().Load<eng::Template>(std::string("Scenes/") + name);
        if (layout) eng::Instantiate(scene, *layout, nullptr);
        if (extra) extra(scene);
    });
}

// Built with every game scene, so a reloaded scene plays the chosen role and rope again.
void AddLaunchChoice(eng::Scene& scene, const GameOptions& options) {
    // One of the two is enough: with a role given and no rope, the object is made and its rope
    // stays empty.
    if (!options.role && !options.rope) return;
    LaunchChoice& choice = scene.CreateObject("Launch Choice").AddComponent<LaunchChoice>();
    choice.role = options.role;
    choice.rope = options.rope;
}

}  // namespace

void InstallGame(eng::Engine& engine, const GameOptions& options) {
    DefineGameLayers();
    SetLayerCollisions(engine.physics());
    RegisterGameComponents(engine.resources().components());
    RegisterRopeShader(engine.renderer().shaders());
    RegisterSceneryShaders(engine.renderer().shaders());
    RegisterScene(engine, "Initialization");
    RegisterSpotlightShader(engine.renderer().shaders());
    RegisterHudShaders(engine.renderer().shaders());
    RegisterFillShader(engine.renderer().shaders());
    // The options are copied into the callback because it runs again at later loads, when the
    // caller's own may be gone.
    RegisterScene(engine, "Game", [options](eng::Scene& scene) {
        AddLaunchChoice(scene, options);
        if (options.quickStart) scene.CreateObject("Quick Start").AddComponent<QuickStart>();
    });

    eng::Scene& scene = engine.scene();
    eng::GameObject& tools = scene.CreateObject("DevTools");
    // The scene load at the end of this function would otherwise take the tools away with the old
    // scene.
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
    // Each component is guarded by its own life, so losing one drops only its own keys from the
    // report.
    engine.report().AddContributor(eng::Guarded(matches.Life(), [&matches](nlohmann::json& report) {
        report["matches"] = matches.matches();
        report["places"] = matches.places();
    }));
    SessionTally& tally = tools.AddComponent<SessionTally>();
    engine.report().AddContributor(eng::Guarded(tally.Life(), [&tally](nlohmann::json& report) {
        report["menuVisits"] = tally.menuVisits();
        report["tutorialDone"] = tally.tutorialDone();
        report["results"] = tally.results();
        report["coins"] = tally.coins();
        report["diamonds"] = tally.diamonds();
        report["achievementsCollected"] = tally.achievementsCollected();
        report["missionsCollected"] = tally.missionsCollected();
        report["chestsOpened"] = tally.chestsOpened();
        report["purchases"] = tally.purchases();
    }));
    // Without skipIntro the preload flag has no effect. The loading comes before the scene load
    // below, and its holder is kept across that load.
    if (options.skipIntro && options.preloadAssets) {
        eng::GameObject& preloaded = scene.CreateObject("Preloaded Assets");
        scene.DontDestroyOnLoad(preloaded);
        preloaded.AddComponent<AssetPreloader>().LoadAllNow();
    }
    engine.sceneManager().LoadScene(options.skipIntro ? "Game" : "Initialization");
}

}  // namespace vs
