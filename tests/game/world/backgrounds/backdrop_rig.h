#pragma once
// A bare game scene with the game controller, a main camera driven by its camera controller and
// backdrop panels whose theme contents are empty objects named after the theme.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"
#include "game/world/backgrounds/background_changer.h"
#include "tests/support/game_manager_object.h"
#include "tests/support/game_scene.h"
#include "tests/support/run_flags_access.h"

namespace vs::testing {

class BackdropTest : public ::testing::Test {
protected:
    BackdropTest() {
        eng::GameObject& object = game.scene.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.AddComponent<eng::Camera>();
        camera = &object.AddComponent<CameraControl>();
        testing::RunFlagsAccess::SetGaming(gm, true);
    }

    std::shared_ptr<eng::Template> Content(const std::string& name) {
        return eng::Template::Compile(nlohmann::json{{"name", name}}, name, resources);
    }

    BackgroundChanger& Panel(float x, eng::Transform* parent = nullptr) {
        eng::Scene::ConstructionScope scope(game.scene);
        eng::GameObject& object = game.scene.CreateObject("Panel", parent);
        object.transform().SetPosition({x, 0, 0});
        BackgroundChanger& panel = object.AddComponent<BackgroundChanger>();
        panel.forest = forest;
        panel.cavern = cavern;
        panel.desert = desert;
        return panel;
    }

    // Puts the camera at (x, y) and runs one frame.
    void CameraFrame(float x, float y = 7) {
        camera->transform().SetPosition({x, y, -10});
        game.Frame();
    }

    // The name of the theme content the panel shows ("" when none), ignoring content on its way out.
    static std::string Shown(const BackgroundChanger& panel) {
        for (const eng::Transform* child : panel.transform().children()) {
            if (!child->gameObject().isDestroying()) return child->gameObject().name();
        }
        return "";
    }

    // Declared first: the templates point into it.
    eng::Resources resources{{}};
    GameScene game;
    GameManager& gm = AddGameManager(game.scene);
    CameraControl* camera = nullptr;
    std::shared_ptr<eng::Template> forest = Content("Forest");
    std::shared_ptr<eng::Template> cavern = Content("Cavern");
    std::shared_ptr<eng::Template> desert = Content("Desert");
};

}  // namespace vs::testing
