/*
 * Parks failed requests until the next tick and tells the caller when to stop trying.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Service/RetryQueue.h"

#include <utility>

namespace zt {

bool RetryQueue::GiveUpOrQueue(int limit, Retry retry) {
    std::lock_guard lock(lock_);
    // Tested before the increment: with limit 5, six failures are queued and the seventh gives up.
    if (timeOutCount_ > limit) {
        timeOutCount_ = 0;
        return true;
    }
    ++timeOutCount_;
    serviceQueue_.push_back(std::move(retry));
    return false;
}

void RetryQueue::Tick(float deltaTime) {
    timeDelta_ += deltaTime;
    if (timeDelta_ <= kRetryInterval) return;
    timeDelta_ = 0;
    {
        std::lock_guard lock(lock_);
        // Retries run from running_ without the lock, so one that queues again neither deadlocks
        // nor changes the list being walked.
        std::swap(running_, serviceQueue_);
    }
    for (const Retry& retry : running_) {
        if (retry) retry();
    }
    running_.clear();
}

int RetryQueue::timeOutCount() const {
    std::lock_guard lock(lock_);
    return timeOutCount_;
}

}  // namespace zt
