/*
 * Checks that a rising combo switches the ghost trail and the streak on for a second, and how the
 * ghosts behave meanwhile. manager->SetCombo() is the only trigger; PlayerAfterimage reacts by
 * opening the GhostTrail and activating the streak object. The frames then drive both the timer
 * and the ghosts, at 60 frames to the second.
 */
#include "game/swing/body/player_afterimage.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/game_manager.h"
#include "game/swing/body/ghost_trail.h"
#include "tests/support/game_manager_object.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

class PlayerAfterimageTest : public ::testing::Test {
protected:
    PlayerAfterimageTest() {
        manager = &testing::AddGameManager(game.scene);
        eng::GameObject& figure = game.scene.CreateObject("Figure");
        {
            eng::Scene::ConstructionScope building(game.scene);
            limb = &game.scene.CreateObject("limb", &figure.transform()).AddComponent<eng::SpriteRenderer>();
            limb->transform().SetLocalPosition({0.5f, -1, 0});
            limb->sortingOrder = 30;
            trail = &figure.AddComponent<GhostTrail>();
            trail->intervalTime = 0.1f;
            trail->lifeTime = 0.5f;
            trail->fadeTime = 0.2f;
            streak = &game.scene.CreateObject("streak", &figure.transform());
            afterimage = &figure.AddComponent<PlayerAfterimage>();
            afterimage->afterimage = {trail};
            afterimage->trailEffect = {streak};
        }
        game.Frame();
    }
    // True only while both effects are on. False means that at least one is off, so a check that
    // needs both off has to look at each of them.
    bool Shown() const { return trail->openGhostTrail && streak->activeSelf(); }
    // The ghost copies of the limb that are drawn now.
    std::vector<eng::SpriteRenderer*> Ghosts() const {
        std::vector<eng::SpriteRenderer*> shown;
        for (const auto& object : game.scene.objects()) {
            eng::SpriteRenderer* r = object->GetComponent<eng::SpriteRenderer>();
            // A ghost is recognised as any active sprite other than the limb, so another sprite
            // added to this scene would be counted as a ghost.
            if (r && r != limb && object->activeInHierarchy()) shown.push_back(r);
        }
        return shown;
    }

    testing::GameScene game;
    GameManager* manager = nullptr;
    eng::SpriteRenderer* limb = nullptr;
    GhostTrail* trail = nullptr;
    eng::GameObject* streak = nullptr;
    PlayerAfterimage* afterimage = nullptr;
};

TEST_F(PlayerAfterimageTest, AComboShowsTheTrailsForASecond) {
    EXPECT_FALSE(trail->openGhostTrail);
    EXPECT_FALSE(streak->activeSelf());
    manager->SetCombo(1);
    EXPECT_TRUE(Shown());
    // The second is 60 frames long: 58 lies just inside it, and the 3 frames further down lead
    // just past it.
    game.Frames(58);
    EXPECT_TRUE(Shown());
    game.Frames(3);
    EXPECT_FALSE(trail->openGhostTrail);
    EXPECT_FALSE(streak->activeSelf());
}

TEST_F(PlayerAfterimageTest, TheFirstTimerToEndSwitchesThemOffAndABrokenComboShowsNothing) {
    manager->SetCombo(1);
    game.Frames(30);
    manager->SetCombo(2);
    // 30 + 31 = 61 frames after the first change, but only 31 after the second: a later combo does
    // not extend the time.
    game.Frames(31);
    EXPECT_FALSE(Shown()) << "the first change's second is over";
    manager->SetCombo(0);
    EXPECT_FALSE(Shown());
}

TEST_F(PlayerAfterimageTest, GhostsStayWhereTheyWereTakenAndFadeOut) {
    manager->SetCombo(1);
    game.Frame();
    ASSERT_FALSE(Ghosts().empty());
    const eng::SpriteRenderer& first = *Ghosts().front();
    // A copy, not a reference: it has to keep the old place while the figure moves on.
    const eng::Vec3 taken = first.transform().position();
    EXPECT_EQ(taken, limb->transform().position());
    EXPECT_EQ(first.sortingOrder, 30 + GhostTrail::SortingBehindFigure);
    // Moves the whole figure; a ghost attached to it would be carried along.
    limb->transform().parent()->SetPosition({4, 0, 0});
    game.Frames(10);
    EXPECT_EQ(first.transform().position(), taken);
    // Ten frames are about 0.17 s, longer than intervalTime, so a second ghost must have been
    // taken.
    EXPECT_GE(Ghosts().size(), 2u);
    EXPECT_LE(Ghosts().size(), 6u) << "no more ghosts than lifeTime / intervalTime";
    // This makes 91 frames in all, about 1.52 s: the trail closes after 1 s and its last ghost
    // lives 0.5 s longer.
    game.Frames(80);
    EXPECT_TRUE(Ghosts().empty()) << "switched off, the last ghosts fade out";
}

TEST_F(PlayerAfterimageTest, AGhostHoldsThenFadesOverFadeTime) {
    manager->SetCombo(1);
    game.Frame();
    ASSERT_EQ(Ghosts().size(), 1u);
    const eng::SpriteRenderer& ghost = *Ghosts().front();
    const float fresh = ghost.color.a;
    EXPECT_FLOAT_EQ(fresh, trail->ghostMaterial.a);
    game.Frames(12);  // 0.2 s: still before its fade
    EXPECT_FLOAT_EQ(ghost.color.a, fresh);
    game.Frames(12);  // 0.4 s: half way through the fade
    // The fade fills the last 0.2 s of the 0.5 s life, so it starts at 0.3 s and is half done at
    // 0.4 s. One frame changes the alpha by a twelfth of its full value, which the tolerance just
    // covers.
    EXPECT_NEAR(ghost.color.a, fresh * 0.5f, fresh * 0.1f);
}

}  // namespace
}  // namespace vs
