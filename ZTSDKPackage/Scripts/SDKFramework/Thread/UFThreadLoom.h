#pragma once
// The main-thread dispatcher. Worker threads hand it callbacks with QueueOnMainThread; the live
// dispatcher runs them on the main thread during its next frame, or once game time has advanced
// by their delay. It can also run work on a small bounded set of pool threads.
//
// The waiting lists are class-wide so that a worker never touches a scene object: what a worker
// posts before a dispatcher exists waits for the first one; the live dispatcher's destruction
// drops what is still waiting (nothing is left to run it). The service layer's start sets the
// dispatcher up; the newest one to wake is the live one.
#include <atomic>
#include <functional>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Thread/MainThreadQueue.h"
#include "engine/core/behaviour.h"

namespace zt {

class UFThreadLoom : public eng::Behaviour {
public:
    // Runs first in a frame, so that replies are in place before any game component reads them.
    // The service layer sits below the game, so this lives here and not in the game's frame list.
    static constexpr int kExecutionOrder = -2000;

    // Largest number of pool actions running at once.
    static inline std::atomic<int> maxThreads{8};

    // The live dispatcher of the active scene, or null; never creates one. Main thread only.
    static UFThreadLoom* existing();

    // Callable from any thread. delay <= 0: runs in the dispatcher's next frame, after everything
    // queued before; otherwise once game time reaches now + delay (a time scale of 0 holds it).
    static void QueueOnMainThread(MainThreadAction action, float delay = 0);

    // Runs the action on a pool thread, at most maxThreads at once: while the pool is full the
    // caller sleeps 1 ms at a time, so never call it on the main thread when the pool may be full.
    // An exception the action throws is swallowed.
    static void RunAsync(std::function<void()> action);
    // Pool actions running now.
    static int numThreads();

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The frame's batches; they keep their room across frames.
    std::vector<MainThreadAction> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace zt
