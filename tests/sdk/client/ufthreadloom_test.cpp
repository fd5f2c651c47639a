/*
 * Runs UFThreadLoom frame by frame in a small scene and checks when queued callbacks run and which
 * instance is the live one. QueueOnMainThread is static: what it takes goes to the live
 * dispatcher, or waits for the next one if there is none. Time moves only through Frame, so each
 * test decides exactly when a callback can become due.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Thread/UFThreadLoom.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/runtime/frame_phases.h"

namespace zt {
namespace {

class UFThreadLoomTest : public ::testing::Test {
protected:
    void SetUp() override { scene.CreateObject("UFThreadLoom").AddComponent<UFThreadLoom>(); }
    void Frame(double seconds = 1.0 / 60) { eng::RunFrame(scene, time, seconds); }

    eng::Time time;
    // Built from time, which has to stay declared above it, since members are constructed in the
    // order of their declaration.
    eng::Scene scene{time};
    std::vector<int> ran;
};

TEST_F(UFThreadLoomTest, ACallbackQueuedWhileTheBatchRunsWaitsForTheNextFrame) {
    UFThreadLoom::QueueOnMainThread([this] {
        ran.push_back(1);
        UFThreadLoom::QueueOnMainThread([this] { ran.push_back(3); });
    });
    UFThreadLoom::QueueOnMainThread([this] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty()) << "nothing runs before the dispatcher's frame";
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(UFThreadLoomTest, ADelayedCallbackWaitsForGameTimeWhichATimeScaleOfZeroHolds) {
    Frame();
    UFThreadLoom::QueueOnMainThread([this] { ran.push_back(2); }, 2.0f);
    UFThreadLoom::QueueOnMainThread([this] { ran.push_back(1); }, 1.0f);
    time.SetTimeScale(0);
    // 300 frames of 1/60 s make 5 s, longer than both delays, yet game time has not moved.
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_TRUE(ran.empty());
    time.SetTimeScale(1);
    Frame(1.0);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    // Game time since queueing is now 1.5 s, short of the 2 s delay. The next half second reaches
    // exactly 2 s, which is enough.
    Frame(0.5);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    Frame(0.5);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(UFThreadLoomTest, TheNewestDispatcherIsLiveAndOneDisabledStepsBackUntilEnabledAgain) {
    UFThreadLoom* first = UFThreadLoom::existing();
    UFThreadLoom& second = scene.CreateObject("Second").AddComponent<UFThreadLoom>();
    EXPECT_EQ(UFThreadLoom::existing(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(UFThreadLoom::existing(), nullptr) << "the older one does not take over by itself";
    // The older dispatcher is still enabled, so it has to go off and on again to claim the free
    // place.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(UFThreadLoom::existing(), first);
    second.SetEnabled(true);
    EXPECT_EQ(UFThreadLoom::existing(), first) << "enabled again, it waits while another is live";
}

TEST_F(UFThreadLoomTest, WhatWaitsForNoDispatcherRunsOnTheNextOneAndTheLastOneGoneDropsIt) {
    UFThreadLoom::QueueOnMainThread([this] { ran.push_back(1); });
    scene.Destroy(&UFThreadLoom::existing()->gameObject());
    // Ends the frame by hand so that the object goes without a dispatcher frame in between, which
    // could still run the callback.
    scene.EndFrame();
    EXPECT_EQ(UFThreadLoom::existing(), nullptr);
    Frame();
    EXPECT_TRUE(ran.empty()) << "the last dispatcher took what waited with it";

    UFThreadLoom::QueueOnMainThread([this] { ran.push_back(2); });
    scene.CreateObject("UFThreadLoom").AddComponent<UFThreadLoom>();
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{2})) << "queued with no dispatcher, run by the next";
}

}  // namespace
}  // namespace zt
