/*
 * Drives the platform and rope shown before a run: the rope's look follows the chosen rope, and
 * the pair slides out of view and back. The fixture builds a small object tree by hand, with the
 * platform resting at local y -1 and the rope at 3, and the tests compare against those two
 * heights. Hide and Show return routines that advance only as frames run, so a test has to step
 * the game to see them move. A save is opened only where the rope choice matters.
 */
#include "game/world/backgrounds/preparation_display.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/atomic_file.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/progress/game_save.h"
#include "tests/game/world/backgrounds/backdrop_rig.h"
#include "tests/platform/temp_folder.h"

namespace vs {
namespace {

class PreparationDisplayTest : public testing::BackdropTest {
protected:
    PreparationDisplayTest() {
        // Materials by path, named after it.
        resources.RegisterLoader<eng::Material>(
            [](eng::Resources&, std::string_view path) { return std::make_shared<eng::Material>(std::string(path)); });
        game.scene.Provide(&resources);
        // The rope ids 0 and 3 leave a gap, so rope 3 is at index 1 and is found only by its id,
        // not by its place in the list.
        gm.ropeConfig.data = {{0, 0.14f, 2, 0.22f, "Rope/Rope0"}, {3, 0.15f, 1.6f, 0.26f, "Rope/Rope3"}};

        eng::Scene::ConstructionScope scope(game.scene);
        eng::GameObject& root = game.scene.CreateObject("Preparation");
        eng::GameObject& platform = game.scene.CreateObject("Platform", &root.transform());
        platform.transform().SetLocalPosition({0, -1, 0});
        eng::GameObject& rope = game.scene.CreateObject("Rope", &root.transform());
        rope.transform().SetLocalPosition({0, 3, 0});
        eng::GameObject& line = game.scene.CreateObject("Line", &rope.transform());
        line.transform().SetLocalScale({2, 0.1f, 1});
        display = &root.AddComponent<PreparationDisplay>();
        display->platform = &platform.transform();
        display->ropeTrans = &rope.transform();
        display->ropeSprite = &line.AddComponent<eng::SpriteRenderer>();
        display->speed = 6;
    }
    // Opens a save in the temporary folder, with the shipped save text passed along, or an empty
    // text if that file can't be read. The scene owns the returned component.
    GameSave& OpenSave() {
        GameSave& save = game.scene.CreateObject("GameSave").AddComponent<GameSave>();
        save.Open(folder.path(),
                  eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml").value_or(""));
        return save;
    }
    // Frames until the routine ends (at most ten seconds).
    void RunOut(const eng::RoutineHandle& routine) {
        // The frame limit makes a routine that never ends fail the check below instead of hanging
        // the test.
        for (int i = 0; i < 600 && routine.IsRunning(); ++i) game.Frame();
        EXPECT_FALSE(routine.IsRunning());
    }
    float PlatformY() const { return display->platform->localPosition().y; }
    float RopeY() const { return display->ropeTrans->localPosition().y; }

    eng::test::TempFolder folder;
    PreparationDisplay* display = nullptr;
};

TEST_F(PreparationDisplayTest, ChoosingAnotherRopeChangesTheDisplayedRopeAtOnce) {
    GameSave& save = OpenSave();
    game.Frame();
    EXPECT_FLOAT_EQ(display->ropeScale, 2);
    save.SetCurrentRope(3);
    EXPECT_EQ(display->ropeSprite->sharedMaterial().shader(), "Rope/Rope3");
    // Only the y scale comes from the catalogue: it goes from 0.1 to rope 3's 0.15, while x keeps
    // its 2.
    EXPECT_EQ(display->ropeSprite->transform().localScale(), (eng::Vec3{2, 0.15f, 1}));
    save.SetCurrentRope(99);  // not in the catalogue: the rope stays as it is
    EXPECT_EQ(display->ropeSprite->sharedMaterial().shader(), "Rope/Rope3");

    // The count is compared with its earlier value and not with zero, as other listeners may
    // exist. The assertion stops the test before the last line raises the event again, which would
    // otherwise reach a destroyed display.
    const std::size_t listening = save.onCurrentRopeChanged.SubscriberCount();
    game.scene.Destroy(&display->gameObject());
    game.Frame();
    ASSERT_EQ(save.onCurrentRopeChanged.SubscriberCount(), listening - 1) << "the destroyed display no longer listens";
    save.SetCurrentRope(0);
}

TEST_F(PreparationDisplayTest, HideSinksThePlatformAwayAndShowRaisesItIntoPlace) {
    RunOut(display->Hide());
    // Platform and rope leave in opposite directions, down and up. The bounds are inequalities
    // because the last frame's step may carry them past the distance.
    EXPECT_LE(PlatformY(), -1 - PreparationDisplay::HideDistance);
    EXPECT_GE(RopeY(), 3 + PreparationDisplay::HideDistance);
    EXPECT_FALSE(display->platform->gameObject().activeSelf());
    EXPECT_FALSE(display->ropeTrans->gameObject().activeSelf());

    // No frame runs between this call and the next checks: Show has to place the root and switch
    // both parts on at once, before the routine starts to move them.
    const eng::RoutineHandle rising = display->Show(12);
    EXPECT_EQ(display->transform().position(), (eng::Vec3{12, PreparationDisplay::ShowHeight, 0}));
    EXPECT_TRUE(display->platform->gameObject().activeSelf());
    EXPECT_TRUE(display->ropeTrans->gameObject().activeSelf());
    float previous = PlatformY();
    for (int i = 0; i < 600 && rising.IsRunning(); ++i) {
        game.Frame();
        // Equal heights are allowed, so a frame without movement passes, but any dip on the way up
        // fails.
        EXPECT_GE(PlatformY(), previous);
        previous = PlatformY();
    }
    EXPECT_FLOAT_EQ(PlatformY(), -1);
    EXPECT_FLOAT_EQ(RopeY(), 3);
}

TEST_F(PreparationDisplayTest, ShowingDuringHideKeepsThePlatformOut) {
    // The hiding routine is still under way when Show is called, and Show must take over from it.
    // The 60 frames after Show has ended would reveal a leftover Hide that goes on sinking the
    // platform or switches it off.
    display->Hide();
    game.Frames(10);
    RunOut(display->Show(0));
    game.Frames(60);
    EXPECT_TRUE(display->platform->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(PlatformY(), -1);
    EXPECT_FLOAT_EQ(RopeY(), 3);
}

}  // namespace
}  // namespace vs
