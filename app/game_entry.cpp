#include "app/game_entry.h"

#include "app/demo_scene.h"

namespace vs {

void StartGame(eng::Engine& engine, const CommandLine& /*options*/) {
    engine.sceneManager().Register(std::string(kDemoSceneName), BuildDemoScene);
    engine.LoadSceneNow(kDemoSceneName);
}

}  // namespace vs
