/*
 * Checks how a row of three backdrop panels keeps up with the camera: the parallax shift, the
 * wrap-round after camera jumps and the theme each panel takes. A test builds its row through
 * Backdrop, moves the camera with CameraFrame, which also runs one frame, and then reads positions
 * and themes back. Where match mode matters, it is set before the row is built.
 */
#include "game/world/backgrounds/background_movement.h"

#include <gtest/gtest.h>

#include <map>

#include "game/flow/game_parameter.h"
#include "tests/game/world/backgrounds/backdrop_rig.h"

namespace vs {
namespace {

class BackgroundMovementTest : public testing::BackdropTest {
protected:
    // Three panels of the given width side by side from x = first.
    BackgroundMovement& Backdrop(float first, float width, float speed = 0) {
        // All three panels hang under one container, so a parallax shift of the container carries
        // the whole row and leaves the spacing between panels as it was.
        eng::GameObject& container = game.scene.CreateObject("Backdrop");
        BackgroundChanger& left = Panel(first, &container.transform());
        BackgroundChanger& middle = Panel(first + width, &container.transform());
        BackgroundChanger& right = Panel(first + 2 * width, &container.transform());
        panels = {&left, &middle, &right};
        BackgroundMovement& movement = container.AddComponent<BackgroundMovement>();
        movement.leftBackground = &left;
        movement.middleBackground = &middle;
        movement.rightBackground = &right;
        movement.bgWidth = width;
        movement.speed = speed;
        return movement;
    }
    static float X(const eng::Ref<BackgroundChanger>& panel) { return panel->transform().position().x; }
    // A panel covers x to x + bgWidth, so the middle one overlaps the view when it starts left of
    // the view's right edge and ends right of its left edge. The neighbours must sit exactly one
    // width to either side, or the row would show a gap or an overlap.
    void ExpectMiddleOverlapsTheView(const BackgroundMovement& movement) const {
        EXPECT_LT(X(movement.middleBackground), camera->viewRight());
        EXPECT_GT(X(movement.middleBackground) + movement.bgWidth, camera->viewLeft());
        EXPECT_FLOAT_EQ(X(movement.middleBackground) - X(movement.leftBackground), movement.bgWidth);
        EXPECT_FLOAT_EQ(X(movement.rightBackground) - X(movement.middleBackground), movement.bgWidth);
    }

    // The panels of the latest Backdrop call in creation order, whichever role the movement gives
    // them; they dangle once that backdrop is destroyed.
    std::vector<BackgroundChanger*> panels;
};

TEST_F(BackgroundMovementTest, ParallaxMovesTheBackdropOutsideMatchModeOnly) {
    struct Case {
        bool matchMode;
        float moved;
    };
    // The camera moves 2 units to the right at speed 0.5, so the backdrop shifts by -(2 * 0.5) =
    // -1, and by 0 in match mode.
    for (const Case c : {Case{false, -1}, Case{true, 0}}) {
        gm.SetAIMode(c.matchMode);
        BackgroundMovement& movement = Backdrop(0, 30, 0.5f);
        CameraFrame(35);
        // Read only after a first frame at 35, so that just the step from 35 to 37 is measured and
        // not the camera's arrival.
        const float before = movement.transform().position().x;
        CameraFrame(37);
        EXPECT_FLOAT_EQ(movement.transform().position().x - before, c.moved) << "match mode " << c.matchMode;
        game.scene.Destroy(&movement.gameObject());
        // Destruction takes effect with this frame, so the next case starts without the old
        // backdrop.
        game.Frame();
    }
}

TEST_F(BackgroundMovementTest, ACameraJumpOfManyPanelsIsAbsorbedInOneFrame) {
    BackgroundMovement& movement = Backdrop(0, 30);
    CameraFrame(35);
    // With panels 30 wide, the camera goes to 260 (7.5 panels on), back 440 units to -180, then
    // forward 220 to 40. One frame has to absorb each jump, in both directions.
    for (float x : {35.0f + 30 * 7.5f, -180.0f, 40.0f}) {
        CameraFrame(x);
        ExpectMiddleOverlapsTheView(movement);
    }
}

TEST_F(BackgroundMovementTest, InMatchModePanelsTakeTheThemeOfWhereTheyLand) {
    gm.SetAIMode(true);
    BackgroundMovement& movement = Backdrop(0, 50);
    std::map<float, MapType> landed;
    // Steps of 7 are much shorter than a panel of 50, so the camera passes over every panel place
    // on its way. Places are multiples of 50, which floats hold exactly, so they work as map keys;
    // at() throws and fails the test if no panel ever stood there.
    for (float x = 55; x <= 700; x += 7) {
        CameraFrame(x);
        ExpectMiddleOverlapsTheView(movement);
        for (const BackgroundChanger* panel : panels) {
            const float at = panel->transform().position().x;
            EXPECT_EQ(panel->currentType(), gm.GetMapTypeByPos(at)) << "panel at " << at;
            landed[at] = panel->currentType();
        }
    }
    EXPECT_EQ(landed.at(350), MapType::Forest);
    EXPECT_EQ(landed.at(400), MapType::Cavern);
    EXPECT_EQ(landed.at(450), MapType::Cavern);
    EXPECT_EQ(landed.at(500), MapType::Desert);
}

// In match mode the left panel's x decides for the whole row: 420 gives Cavern although the map
// type is set to Desert. Outside match mode the map type decides, so the same 420 gives Desert.
TEST_F(BackgroundMovementTest, StartDressesAllPanelsInTheThemeAtTheLeftPanel) {
    struct Case {
        bool matchMode;
        float left;
        MapType expected;
    };
    const Case cases[] = {{true, 420, MapType::Cavern}, {true, 510, MapType::Desert}, {false, 420, MapType::Desert}};
    for (const Case& c : cases) {
        gm.SetAIMode(c.matchMode);
        gm.SetMapType(MapType::Desert);
        BackgroundMovement& movement = Backdrop(c.left, 30);
        // The middle panel covers left + 30 to left + 60, so a camera at left + 35 is already over
        // it.
        CameraFrame(c.left + 35);
        gm.onStart.Raise();
        for (const BackgroundChanger* panel : panels) EXPECT_EQ(panel->currentType(), c.expected);
        game.scene.Destroy(&movement.gameObject());
        game.Frame();
    }
}

}  // namespace
}  // namespace vs
