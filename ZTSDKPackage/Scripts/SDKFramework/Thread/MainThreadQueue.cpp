#include "ZTSDKPackage/Scripts/SDKFramework/Thread/MainThreadQueue.h"

#include <utility>

namespace zt {

void MainThreadQueue::Post(MainThreadAction action, double delay) {
    if (delay <= 0) {
        std::lock_guard lock(actionsLock_);
        actions_.push_back(std::move(action));
        return;
    }
    const double due = now() + delay;
    std::lock_guard lock(delayedLock_);
    delayed_.push_back({due, std::move(action)});
}

void MainThreadQueue::TakeActions(std::vector<MainThreadAction>& batch) {
    batch.clear();
    std::lock_guard lock(actionsLock_);
    // Swapping hands the emptied batch's room back to the list, so steady frames allocate nothing.
    std::swap(batch, actions_);
}

void MainThreadQueue::TakeDue(double gameTime, std::vector<DelayedQueueItem>& batch) {
    batch.clear();
    std::lock_guard lock(delayedLock_);
    const auto isDue = [gameTime](const DelayedQueueItem& item) { return item.time <= gameTime; };
    for (DelayedQueueItem& item : delayed_) {
        if (isDue(item)) batch.push_back(std::move(item));
    }
    std::erase_if(delayed_, isDue);  // a moved-from item keeps its time
}

void MainThreadQueue::Clear() {
    std::vector<MainThreadAction> actions;
    std::vector<DelayedQueueItem> delayed;
    {
        std::lock_guard lock(actionsLock_);
        std::swap(actions, actions_);
    }
    {
        std::lock_guard lock(delayedLock_);
        std::swap(delayed, delayed_);
    }
    // The callbacks are destroyed here, outside the locks: their captures may post again.
}

}  // namespace zt
