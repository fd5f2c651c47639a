#pragma once
// The game-server client's retries: callbacks waiting for the next retry tick, and the count of
// consecutive network failures of registration and guest login. Workers count failures and append;
// the main thread drains. One lock guards both.
#include <functional>
#include <mutex>
#include <vector>

namespace zt {

class RetryQueue {
public:
    using Retry = std::function<void()>;
    // Seconds between drains.
    static constexpr float kRetryInterval = 1.5f;

    // A network failure: true (and the count back to 0) when the count already exceeds limit,
    // so the caller gives up; otherwise the count goes up by one and retry waits for the next tick.
    bool GiveUpOrQueue(int limit, Retry retry);
    // Adds the frame's duration; once the sum exceeds kRetryInterval it restarts from 0 and every
    // waiting retry is taken out and run, in the order queued, after the lock is released.
    void Tick(float deltaTime);
    int timeOutCount() const;
    float timeDelta() const { return timeDelta_; }

private:
    mutable std::mutex lock_;
    int timeOutCount_ = 0;
    std::vector<Retry> serviceQueue_;
    std::vector<Retry> running_;  // main thread only
    float timeDelta_ = 0;         // main thread only
};

}  // namespace zt
