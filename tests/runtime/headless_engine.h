/*
 * Gives each test its own initialized engine: SetUp builds a config around the fixture's temporary
 * folder and passes it to Start, which fails the test with the engine's error text.
 */
#pragma once
// A headless engine on a throw-away data folder, for tests.
#include <gtest/gtest.h>

#include "app/resource_roots.h"
#include "engine/runtime/engine.h"
#include "tests/platform/temp_folder.h"

namespace eng::test {

inline EngineConfig HeadlessConfig(const std::filesystem::path& dataFolder) {
    EngineConfig config;
    config.headless = true;
    config.width = 640;
    config.height = 360;
    config.resourceRoots = vs::DefaultResourceRoots();
    config.platform.dataFolder = dataFolder;
    return config;
}

class HeadlessEngine : public ::testing::Test {
protected:
    void SetUp() override { Start(HeadlessConfig(folder.path())); }
    void Start(const EngineConfig& config) {
        std::string error;
        ASSERT_TRUE(engine.Initialize(config, error)) << error;
    }

    // Declared before the engine, so it is destroyed after it.
    TempFolder folder;
    Engine engine;
};

}  // namespace eng::test
