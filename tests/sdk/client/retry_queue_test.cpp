/*
 * Checks when RetryQueue gives up and when it runs what it holds. GiveUpOrQueue stores a retry and
 * answers false until the failure count is above the limit passed in; Tick adds up time and runs
 * the stored retries. The count belongs to the queue, not to the caller, so different limits act
 * on the same number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/RetryQueue.h"

namespace zt {
namespace {

// Attempts until the failure is final: the first one and its retries.
int AttemptsUntilGivingUp(RetryQueue& queue, int limit) {
    // Starts at 1 because the call that answers true is a failed attempt as well: with limit 10,
    // eleven calls answer false and the twelfth true.
    int attempts = 1;
    while (!queue.GiveUpOrQueue(limit, [] {})) ++attempts;
    return attempts;
}

TEST(RetryQueueTest, RegistrationGivesUpAfterTwelveAttemptsLoginAfterSevenAndTheCountCarriesOver) {
    RetryQueue queue;
    EXPECT_EQ(AttemptsUntilGivingUp(queue, 10), 12);
    EXPECT_EQ(queue.timeOutCount(), 0) << "reset only when the limit is reached";
    EXPECT_EQ(AttemptsUntilGivingUp(queue, 5), 7);

    // Leaves the count at 6, which is within 10 but above 5.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(queue.GiveUpOrQueue(10, [] {}));
    EXPECT_TRUE(queue.GiveUpOrQueue(5, [] {})) << "a count above 5 makes the login's first failure final";
}

TEST(RetryQueueTest, RetriesRunInQueueOrderOnceMoreThanOneAndAHalfSecondsHavePassed) {
    RetryQueue queue;
    std::vector<int> ran;
    queue.GiveUpOrQueue(10, [&ran] { ran.push_back(1); });
    queue.GiveUpOrQueue(10, [&ran, &queue] {
        ran.push_back(2);
        queue.GiveUpOrQueue(10, [&ran] { ran.push_back(3); });
    });
    queue.Tick(1.0f);
    queue.Tick(0.5f);
    EXPECT_TRUE(ran.empty()) << "exactly 1.5 s does not drain";
    queue.Tick(0.01f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.timeDelta(), 0.0f);
    queue.Tick(1.6f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "a retry queued during a drain waits for the next";
}

}  // namespace
}  // namespace zt
