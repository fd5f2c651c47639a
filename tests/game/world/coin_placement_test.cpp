// Coins come with the world's hookable pieces: every stretch of world holds some, and a run that
// passes through them collects them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "game/progress/game_save.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "game/world/collision/coin.h"
#include "tests/game/world/map_fixture.h"

namespace vs {
namespace {

class CoinPlacementTest : public testing::MapFixture {
protected:
    std::size_t CoinsInTheWorld() const {
        std::vector<Coin*> coins;
        map->transform().Find("ParentNode/BuildingNode")->gameObject().GetComponentsInChildren(coins, true);
        return coins.size();
    }
};

TEST_F(CoinPlacementTest, EveryThemesFirstStretchHoldsCoins) {
    for (MapType theme : {MapType::Forest, MapType::Desert, MapType::Cavern}) {
        gm->SetMapType(theme);
        map->Recreate();
        game.Step();  // the old map goes at the end of the frame
        EXPECT_GE(CoinsInTheWorld(), 10u) << "theme " << static_cast<int>(theme);
    }
}

TEST_F(CoinPlacementTest, ASprintWithoutATapCollectsTheCoinsItPasses) {
    game.TapScreen({960, 540});  // the first tap starts the run
    game.Step(3);
    ASSERT_TRUE(gm->isGaming());
    eng::Scene::ActivePart<Rope>()->BreakAndProjectile();
    eng::Scene::ActivePart<PlayerPhysx>()->SetPosition({gm->playerTrans()->position().x, 6});
    const int coins = GameManager::save()->coin();
    gm->PlayerSprint(true);
    ASSERT_TRUE(eng::Scene::ActivePart<PlayerPhysx>()->isSprinting());
    for (int i = 0; i < 2000 && eng::Scene::ActivePart<PlayerPhysx>()->isSprinting(); ++i) game.Step();
    EXPECT_GT(GameManager::save()->coin(), coins);
}

}  // namespace
}  // namespace vs
