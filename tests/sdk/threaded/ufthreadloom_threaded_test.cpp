/*
 * Tests UFThreadLoom in both directions: callbacks queued by worker threads must run on the thread
 * that steps the scene, and RunAsync must hold its caller back while the pool is full. The first
 * test starts stepping frames without waiting for its eight threads to finish queueing. The second
 * fills the pool with actions that block on a shared flag, then lets them go.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Thread/UFThreadLoom.h"
#include "tests/sdk/threaded/service_scene.h"

namespace zt {
namespace {

TEST(UFThreadLoomThreadedTest, CallbacksFromManyThreadsRunOnTheMainThreadOnceEachInTheirOrder) {
    test::ServiceScene world(test::UnreachableUrl());
    constexpr int kThreads = 8;
    constexpr int kEach = 200;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Touched only by the callbacks, which must all run on this thread.
    std::map<int, std::vector<int>> seen;
    int offMainThread = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t, &seen, &offMainThread, mainThread] {
            for (int i = 0; i < kEach; ++i) {
                UFThreadLoom::QueueOnMainThread([t, i, &seen, &offMainThread, mainThread] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    const auto allSeen = [&seen] {
        std::size_t total = 0;
        for (const auto& entry : seen) total += entry.second.size();
        return total == kThreads * kEach;
    };
    ASSERT_TRUE(world.FramesUntil(allSeen));
    for (std::thread& worker : workers) worker.join();
    // allSeen ends the wait at exactly 1600 callbacks. With the workers joined they can queue
    // nothing new, so this extra frame would expose a callback that runs twice.
    world.Frame();
    EXPECT_EQ(offMainThread, 0);
    for (int t = 0; t < kThreads; ++t) {
        std::vector<int> expected(kEach);
        for (int i = 0; i < kEach; ++i) expected[i] = i;
        EXPECT_EQ(seen[t], expected) << "thread " << t << ": each callback once, in the order queued";
    }
}

TEST(UFThreadLoomThreadedTest, WithThePoolFullTheNextActionWaitsUntilOneFinishes) {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    bool release = false;
    const auto blocker = [&] {
        std::unique_lock lock(mutex);
        ++running;
        changed.notify_all();
        // Waiting releases the mutex, so all the blockers can be inside at once.
        changed.wait(lock, [&] { return release; });
        --running;
        changed.notify_all();
    };
    const int limit = UFThreadLoom::maxThreads.load();
    for (int i = 0; i < limit; ++i) UFThreadLoom::RunAsync(blocker);
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return running == limit; });
    }
    std::atomic<bool> queued{false}, ran{false};
    // RunAsync blocks its caller when the pool is full. On the test's own thread that would
    // deadlock, because release is set further down.
    std::thread caller([&] {
        UFThreadLoom::RunAsync([&ran] { ran = true; });
        queued = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(queued.load()) << "a ninth action must wait while eight run";
    EXPECT_EQ(UFThreadLoom::numThreads(), limit);
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    changed.notify_all();
    caller.join();
    while (UFThreadLoom::numThreads() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Joining caller only proves that the ninth action was accepted; numThreads at zero means it
    // has also finished.
    EXPECT_TRUE(ran.load());
}

}  // namespace
}  // namespace zt
