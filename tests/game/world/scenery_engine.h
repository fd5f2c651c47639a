#pragma once
// A headless engine over the game's resources with the game's layers, components and the world's
// scenery registered, for tests that build scenery from its templates.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/runtime/engine.h"
#include "game/game_components.h"
#include "game/game_layers.h"
#include "game/world/shapes/scenery_shaders.h"
#include "game/world/shapes/world_scenery.h"
#include "tests/platform/temp_folder.h"

namespace vs::testing {

class SceneryEngine : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        eng::EngineConfig config;
        config.headless = true;
        config.width = kWidth;
        config.height = kHeight;
        config.seed = 7;
        config.resourceRoots = {VINESWING_RESOURCES};
        config.platform.dataFolder = folder.path();
        std::string error;
        ASSERT_TRUE(engine.Initialize(config, error)) << error;
        DefineGameLayers();
        RegisterGameComponents(engine.resources().components());
        RegisterWorldScenery(engine.resources().components());
        RegisterSceneryShaders(engine.renderer().shaders());
    }

    // The template built at a world position (under parent when given); fails the test when the
    // template does not load.
    eng::GameObject* Spawn(std::string_view path, eng::Vec3 position, eng::Transform* parent = nullptr) {
        auto source = engine.resources().Load<eng::Template>(path);
        EXPECT_NE(source, nullptr) << path;
        return source ? eng::Instantiate(engine.scene(), *source, parent, position) : nullptr;
    }

    eng::test::TempFolder folder;
    eng::Engine engine;
};

}  // namespace vs::testing
