#pragma once
// A bare game scene for logic tests: a clock, the shared random generator, physics and a scene,
// stepped in the engine's frame order without input or rendering.
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "engine/runtime/frame_phases.h"
#include "game/flow/game_parameter.h"
#include "game/flow/physx.h"

namespace vs::testing {

class GameScene {
public:
    GameScene() {
        GameParameter::RestoreDefaults();
        Physx::Pause = false;
        scene.Provide(&random);
        scene.Provide(&physics);
    }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;
    ~GameScene() {
        Physx::Pause = false;
        GameParameter::RestoreDefaults();
    }

    void Frame() { eng::RunFrame(scene, time, 1.0f / 60, {.physics = &physics}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    eng::Time time;
    eng::Random random{1};
    eng::Physics2D physics;
    eng::Scene scene{time};  // last: its colliders go before the physics they are in
};

}  // namespace vs::testing
