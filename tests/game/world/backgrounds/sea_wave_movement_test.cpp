/*
 * Follows three stacked wave layers as they climb or descend after the camera, one layer step per
 * frame, and checks that they stand still outside a run. The fixture places the layers 3 units
 * apart around y 0, and CameraFrame supplies the single frame in which they may move. Positions
 * and sorting orders are read through the top, middle and bottom roles, so the checks hold
 * whichever object fills a role.
 */
#include "game/world/backgrounds/sea_wave_movement.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "tests/game/world/backgrounds/backdrop_rig.h"
#include "tests/support/run_flags_access.h"

namespace vs {
namespace {

class SeaWaveMovementTest : public testing::BackdropTest {
protected:
    SeaWaveMovementTest() {
        eng::GameObject& container = game.scene.CreateObject("SeaWave");
        sea = &container.AddComponent<SeaWaveMovement>();
        sea->topBackground = &Layer(container, 3);
        sea->middleBackground = &Layer(container, 0);
        sea->bottomBackground = &Layer(container, -3);
    }
    eng::Transform& Layer(eng::GameObject& container, float y) {
        eng::GameObject& layer = game.scene.CreateObject("Layer", &container.transform());
        layer.transform().SetPosition({0, y, 0});
        // The renderer sits on a child and not on the layer itself, which is why Order searches
        // the children.
        game.scene.CreateObject("Tile", &layer.transform()).AddComponent<eng::SpriteRenderer>();
        return layer.transform();
    }
    static float Y(const eng::Ref<eng::Transform>& layer) { return layer->position().y; }
    static int Order(const eng::Ref<eng::Transform>& layer) {
        return layer->gameObject().GetComponentInChildren<eng::SpriteRenderer>()->sortingOrder;
    }
    // The fixture sets no sorting orders, so 1, 2 and 3 must come from the component; call this
    // only after a frame has run.
    void ExpectStacked() const {
        EXPECT_FLOAT_EQ(Y(sea->topBackground) - Y(sea->middleBackground), 3);
        EXPECT_FLOAT_EQ(Y(sea->middleBackground) - Y(sea->bottomBackground), 3);
        EXPECT_EQ(Order(sea->topBackground), 1);
        EXPECT_EQ(Order(sea->middleBackground), 2);
        EXPECT_EQ(Order(sea->bottomBackground), 3);
    }

    SeaWaveMovement* sea = nullptr;
};

TEST_F(SeaWaveMovementTest, LayersLeapfrogOneStepAFrameUntilTheMiddleIsInView) {
    struct Step {
        float cameraY;
        float middleY;
    };
    // The view is 5.7 high: at camera y 7 it runs from 4.15 to 9.85.
    const Step steps[] = {{7, 3}, {7, 6}, {7, 6}, {-5, 3}, {-5, 0}, {-5, -3}, {-5, -3}};
    // At camera y 7 the middle goes 0, 3, 6 and rests, as 3 is still below the view's lower edge
    // of 4.15. At -5 the view runs from -7.85 to -2.15, so it descends 6, 3, 0, -3 and rests
    // again.
    for (const Step& s : steps) {
        CameraFrame(0, s.cameraY);
        EXPECT_FLOAT_EQ(Y(sea->middleBackground), s.middleY) << "camera at " << s.cameraY;
        ExpectStacked();
    }
}

TEST_F(SeaWaveMovementTest, LayersStayPutOutsideARun) {
    // The base fixture starts with the run on. With the camera at 20 the middle layer at 0 is far
    // out of view, so a running game would move it.
    testing::RunFlagsAccess::SetGaming(gm, false);
    CameraFrame(0, 20);
    EXPECT_FLOAT_EQ(Y(sea->middleBackground), 0);
}

}  // namespace
}  // namespace vs
