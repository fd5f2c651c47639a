#pragma once
// A bare game scene for logic tests: a clock, the shared random generator and a scene, stepped
// in the engine's frame order without input, physics or rendering.
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/flow/game_parameter.h"
#include "game/flow/physx.h"

namespace vs::testing {

class GameScene {
public:
    GameScene() {
        GameParameter::RestoreDefaults();
        Physx::Pause = false;
        scene.Provide(&random);
    }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;
    ~GameScene() {
        Physx::Pause = false;
        GameParameter::RestoreDefaults();
    }

    void Frame() {
        time.Advance(1.0f / 60);
        scene.RunStart();
        scene.RunUpdate();
        scene.RunRoutines();
        scene.RunLateUpdate();
        scene.EndFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    eng::Time time;
    eng::Random random{1};
    eng::Scene scene{time};
};

}  // namespace vs::testing
