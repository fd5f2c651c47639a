#pragma once
// The controller's object as the Game scene's layout carries it, for scenes a test builds by hand.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"

namespace vs::testing {

inline GameManager& AddGameManager(eng::Scene& scene) {
    return scene.CreateObject("GameManager").AddComponent<GameManager>();
}

}  // namespace vs::testing
