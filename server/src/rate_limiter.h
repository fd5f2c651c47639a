#pragma once
// A token bucket per device: `burst` requests at once, refilled at `perSecond`. The buckets live in
// this process only, so behind a load balancer each server limits on its own.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vserver {

class RateLimiter {
public:
    struct Limits {
        double perSecond = 5;
        double burst = 30;
        // Devices tracked at once; past it, buckets that have refilled are dropped, and while
        // every tracked device is still busy a new one is refused.
        std::size_t maxDevices = 100'000;
    };

    explicit RateLimiter(Limits limits) : limits_(limits) {}

    // Takes one token of the device's bucket at `now`; false when it is empty.
    bool Allow(std::string_view device, std::chrono::system_clock::time_point now);

private:
    struct Bucket {
        double tokens;
        std::chrono::system_clock::time_point last;
    };

    double Refilled(const Bucket& bucket, std::chrono::system_clock::time_point now) const;
    void DropRefilled(std::chrono::system_clock::time_point now);

    const Limits limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::chrono::system_clock::time_point lastSweep_{};
};

}  // namespace vserver
