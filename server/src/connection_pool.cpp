/*
 * Lends out connections under one mutex: Acquire blocks while none is idle, and the end of a lease
 * returns its connection and wakes one waiter.
 */
#include "server/src/connection_pool.h"

namespace vserver {

ConnectionPool::ConnectionPool(const Opener& open, std::size_t size) {
    // Room for all of them now means GiveBack, which runs in a destructor, needs no allocation.
    idle_.reserve(size);
    for (std::size_t i = 0; i < size; ++i) idle_.push_back(open());
}

ConnectionPool::Lease ConnectionPool::Acquire() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return !idle_.empty(); });
    std::unique_ptr<SqlConnection> connection = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(connection));
}

void ConnectionPool::GiveBack(std::unique_ptr<SqlConnection> connection) {
    {
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(connection));
    }
    freed_.notify_one();
}

}  // namespace vserver
