/*
 * Queues three callbacks out of order and steps a scene with the time scale at 0, to show that
 * delays follow real time and equal delays run in the order added.
 */
#include "game/flow/delay_utility.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/runtime/frame_phases.h"

namespace vs {
namespace {

TEST(DelayUtilityTest, RunsByRealTimeAndKeepsOrderOfEqualDueTimes) {
    eng::Time time;
    eng::Scene scene(time);
    DelayUtility* delay = &scene.CreateObject("DelayUtility").AddComponent<DelayUtility>();
    std::vector<int> order;
    delay->AddListener(0.5f, [&] { order.push_back(1); });
    delay->AddListener(0.2f, [&] { order.push_back(0); });
    delay->AddListener(0.5f, [&] { order.push_back(2); });
    time.SetTimeScale(0);  // scaled time stops; real time goes on
    for (int frame = 0; frame < 40; ++frame) {
        eng::RunFrame(scene, time, 1.0f / 60);
        // By now 21 steps of 1/60 s have passed, 0.35 s: beyond 0.2 but short of 0.5.
        if (frame == 20) {
            EXPECT_EQ(order, (std::vector<int>{0}));
        }
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace vs
