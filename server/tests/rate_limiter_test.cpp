/*
 * Checks the per-device request limit, with times passed in by hand so that nothing waits. The
 * limits are requests per second, burst size and the number of devices remembered.
 */
#include "server/src/rate_limiter.h"

#include <gtest/gtest.h>

namespace vserver {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

const auto kStart = std::chrono::system_clock::time_point() + std::chrono::hours(1000);

// Takes requests until one is refused, which empties the bucket. The bound of 1000 ends the loop
// if nothing is ever refused.
int AllowedInARow(RateLimiter& limiter, std::string_view device, std::chrono::system_clock::time_point at) {
    int allowed = 0;
    while (limiter.Allow(device, at) && allowed < 1000) ++allowed;
    return allowed;
}

TEST(RateLimiterTest, ABurstPassesThenTheRateRefills) {
    RateLimiter limiter({2, 5, 100});
    EXPECT_EQ(AllowedInARow(limiter, "a", kStart), 5);
    // At 2 a second one request comes back every 500 ms: 499 ms gives 0.998, not yet a whole one.
    // The refused try must not lose that fraction.
    EXPECT_EQ(AllowedInARow(limiter, "a", kStart + milliseconds(499)), 0);
    EXPECT_EQ(AllowedInARow(limiter, "a", kStart + milliseconds(500)), 1);
    // Never more than the burst, however long the device was quiet.
    EXPECT_EQ(AllowedInARow(limiter, "a", kStart + seconds(3600)), 5);
}

TEST(RateLimiterTest, DevicesHaveBucketsOfTheirOwn) {
    RateLimiter limiter({1, 3, 100});
    EXPECT_EQ(AllowedInARow(limiter, "a", kStart), 3);
    EXPECT_EQ(AllowedInARow(limiter, "b", kStart), 3);
}

TEST(RateLimiterTest, AClockSetBackNeitherRefillsNorDrains) {
    RateLimiter limiter({1, 3, 100});
    EXPECT_EQ(AllowedInARow(limiter, "a", kStart), 3);
    // The earlier time must not become the new reference: the next line would then count 61
    // seconds and fill the bucket to 3, instead of the 1 that one second gives.
    EXPECT_EQ(AllowedInARow(limiter, "a", kStart - seconds(60)), 0);
    EXPECT_EQ(AllowedInARow(limiter, "a", kStart + seconds(1)), 1);
}

TEST(RateLimiterTest, WhenFullOnlyIdleDevicesMakeRoom) {
    RateLimiter limiter({1, 2, 2});
    EXPECT_TRUE(limiter.Allow("a", kStart));
    EXPECT_TRUE(limiter.Allow("b", kStart));
    EXPECT_FALSE(limiter.Allow("c", kStart));
    // Two seconds later both buckets are full again: forgetting them loses nothing.
    EXPECT_TRUE(limiter.Allow("c", kStart + seconds(2)));
}

}  // namespace
}  // namespace vserver
