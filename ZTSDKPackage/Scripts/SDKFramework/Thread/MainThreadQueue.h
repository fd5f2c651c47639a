#pragma once
// The two waiting lists of the main-thread dispatcher: callbacks for the next frame and callbacks
// due at a game time. Any thread may post; only the main thread takes. Each list has its own lock,
// held only while appending or while taking a batch, never while a callback runs.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace zt {

using MainThreadAction = std::function<void()>;

struct DelayedQueueItem {
    double time = 0;  // game time (seconds, follows the time scale) at which the action is due
    MainThreadAction action;
};

class MainThreadQueue {
public:
    // delay <= 0: the next frame; otherwise once game time reaches now + delay.
    void Post(MainThreadAction action, double delay = 0);

    // The game time the main thread saw at the start of its frame; workers date delays by it.
    void SetNow(double gameTime) { now_.store(gameTime, std::memory_order_relaxed); }
    double now() const { return now_.load(std::memory_order_relaxed); }

    // Replaces batch with every action waiting for the next frame, in the order posted.
    void TakeActions(std::vector<MainThreadAction>& batch);
    // Replaces batch with every delayed item due at gameTime, in the order posted.
    void TakeDue(double gameTime, std::vector<DelayedQueueItem>& batch);
    // Drops everything waiting.
    void Clear();

private:
    std::mutex actionsLock_;
    std::vector<MainThreadAction> actions_;
    std::mutex delayedLock_;
    std::vector<DelayedQueueItem> delayed_;
    std::atomic<double> now_{0};
};

}  // namespace zt
