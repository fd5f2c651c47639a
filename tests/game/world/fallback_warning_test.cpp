// Without a HUD the map creator warns of bullets itself; its warnings keep the HUD's rules.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "game/flow/game_parameter.h"
#include "game/ui/ui_manager.h"
#include "tests/game/world/map_fixture.h"
#include "tests/support/run_flags_access.h"

namespace vs {
namespace {

constexpr int kWarningFrames = 180;  // bulletWarnningTime at 60 frames a second

class FallbackWarningTest : public testing::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        if (HasFatalFailure()) return;
        // These warnings are the ones shown without a HUD.
        if (UIManager* windows = UIManager::existing()) windows->CloseAll();
        game.Step(15);  // the HUD fades out and goes
        ASSERT_EQ(eng::Scene::ActivePart<HudPort>(), nullptr);
        ASSERT_EQ(GameParameter::bulletWarnningTime, 3);
        game.TapScreen({960, 540});  // the first tap starts the run
        game.Step(5);
        ASSERT_TRUE(gm->isGaming());
    }
    // One warning, released as the player passes its position.
    void Warn() {
        map->bulletPos = {gm->playerTrans()->position().x - 1};
        Step(1);
    }
    // Frames in which no further bullet is released, so only the one warned of can come.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            map->bulletPos.clear();
        }
    }
    std::size_t Bullets() const {
        const eng::Transform* node = map->transform().Find("ParentNode/BulletNode");
        return node ? node->childCount() : 0;
    }
};

TEST_F(FallbackWarningTest, TheBulletComesWhenTheWarningEnds) {
    Warn();
    Step(kWarningFrames - 5);
    EXPECT_EQ(Bullets(), 0u) << "still warning";
    Step(10);
    EXPECT_EQ(Bullets(), 1u);
}

TEST_F(FallbackWarningTest, APausedGameHoldsTheWarning) {
    Warn();
    Step(kWarningFrames / 2);
    testing::RunFlagsAccess::SetPause(*gm, true);
    Step(2 * kWarningFrames);
    EXPECT_EQ(Bullets(), 0u) << "no time passes while paused";
    testing::RunFlagsAccess::SetPause(*gm, false);
    Step(kWarningFrames / 2 - 5);
    EXPECT_EQ(Bullets(), 0u) << "only the unpaused time counts";
    Step(10);
    EXPECT_EQ(Bullets(), 1u);
}

struct CancelCase {
    const char* name;
    std::function<void(GameManager&)> cancel;
};

TEST_F(FallbackWarningTest, SprintReviveAndRestartCancelTheWarning) {
    const CancelCase cases[] = {
        {"sprint start", [](GameManager& g) { g.PlayerSprint(true); }},
        {"revive", [](GameManager& g) { g.Revive(); }},
        {"restart", [](GameManager& g) { g.Restart(); }},
    };
    for (const CancelCase& c : cases) {
        Warn();
        Step(kWarningFrames / 2);
        c.cancel(*gm);
        // Each of them pauses; a cancelled warning must not merely be held.
        testing::RunFlagsAccess::SetPause(*gm, false);
        Step(2 * kWarningFrames);
        EXPECT_EQ(Bullets(), 0u) << c.name;
    }
}

}  // namespace
}  // namespace vs
