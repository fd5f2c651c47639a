#pragma once
// The real game scene with its map creator at hand, for tests of the generated world.
#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/world/map/map_creater.h"
#include "tests/support/game_harness.h"

namespace vs::testing {

class MapFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        gm = GameManager::existing();
        map = dynamic_cast<MapCreater*>(eng::Scene::ActivePart<MapPort>());
        ASSERT_NE(map, nullptr);
    }

    GameHarness game;
    GameManager* gm = nullptr;
    MapCreater* map = nullptr;
};

}  // namespace vs::testing
