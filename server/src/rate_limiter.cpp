#include "server/src/rate_limiter.h"

#include <algorithm>

namespace vserver {

double RateLimiter::Refilled(const Bucket& bucket, std::chrono::system_clock::time_point now) const {
    // A clock set back refills nothing rather than draining the bucket.
    const double seconds = std::max(0.0, std::chrono::duration<double>(now - bucket.last).count());
    return std::min(limits_.burst, bucket.tokens + seconds * limits_.perSecond);
}

void RateLimiter::DropRefilled(std::chrono::system_clock::time_point now) {
    // At most once a second: under a flood of new devices the sweep must not run per request.
    if (now - lastSweep_ < std::chrono::seconds(1)) return;
    lastSweep_ = now;
    std::erase_if(buckets_, [&](const auto& entry) { return Refilled(entry.second, now) >= limits_.burst; });
}

bool RateLimiter::Allow(std::string_view device, std::chrono::system_clock::time_point now) {
    const std::lock_guard lock(mutex_);
    auto found = buckets_.find(std::string(device));
    if (found == buckets_.end()) {
        if (buckets_.size() >= limits_.maxDevices) DropRefilled(now);
        if (buckets_.size() >= limits_.maxDevices || limits_.burst < 1) return false;
        buckets_.emplace(std::string(device), Bucket{limits_.burst - 1, now});
        return true;
    }
    Bucket& bucket = found->second;
    bucket.tokens = Refilled(bucket, now);
    bucket.last = std::max(bucket.last, now);
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

}  // namespace vserver
