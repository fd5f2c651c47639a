/*
 * Subscribers run in the order they were added, and the list may change while an event is being
 * raised: a removal takes effect at once, an addition from the next raise on. A token from
 * Subscribe is ended by hand, while the Subscription from Listen ends its callback when destroyed,
 * reset or assigned over. It may also outlive its event, and then reads as inactive.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace eng {
namespace {

TEST(EventTest, RaiseWithoutSubscribersDoesNothing) {
    Event<int> e;
    e.Raise(1);
    EXPECT_EQ(e.SubscriberCount(), 0u);
}

TEST(EventTest, UnsubscribingDuringRaiseIsSafe) {
    Event<int> e;
    std::vector<int> seen;
    EventToken second = 0;
    e.Subscribe([&](int v) {
        seen.push_back(v);
        e.Unsubscribe(second);  // removes a later subscriber mid-raise
    });
    second = e.Subscribe([&](int v) { seen.push_back(v * 10); });
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(EventTest, SubscriberAddedDuringRaiseRunsFromNextRaise) {
    Event<> e;
    int late = 0;
    e.Subscribe([&] {
        // The count is 1 only until the late subscriber joins, so the second raise doesn't add
        // another.
        if (e.SubscriberCount() == 1) e.Subscribe([&] { ++late; });
    });
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 1);
}

TEST(EventTest, SelfUnsubscribeInsideRaise) {
    Event<> e;
    int calls = 0;
    EventToken t = 0;
    // The lambda reads t by reference, so it sees the token assigned after Subscribe returns.
    t = e.Subscribe([&] {
        ++calls;
        e.Unsubscribe(t);
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(SubscriptionTest, UnsubscribesWhenDestroyedAndFollowsMoves) {
    Event<int> e;
    int sum = 0;
    Subscription kept;
    {
        Subscription first = e.Listen([&](int v) { sum += v; });
        Subscription second = e.Listen([&](int v) { sum += 100 * v; });
        kept = std::move(first);
        EXPECT_FALSE(first.active());
        e.Raise(1);
    }
    e.Raise(2);  // only the moved subscription is left
    EXPECT_EQ(sum, 1 + 100 + 2);
    Subscription again = std::move(kept);
    again = Subscription();  // assigning over a subscription ends it
    e.Raise(3);
    EXPECT_EQ(sum, 103);
    EXPECT_EQ(e.SubscriberCount(), 0u);
}

TEST(SubscriptionTest, EndingInsideARaiseStopsLaterCallbacks) {
    Event<> e;
    int late = 0;
    Subscription second;
    // second is still empty here and is filled on the next line. This order matters: first must
    // run before the callback it ends.
    Subscription first = e.Listen([&] { second.Reset(); });
    second = e.Listen([&] { ++late; });
    e.Raise();
    EXPECT_EQ(late, 0);
}

TEST(SubscriptionTest, OutlivingItsEventIsSafe) {
    Subscription survivor;
    {
        auto e = std::make_unique<Event<>>();
        survivor = e->Listen([] {});
        EXPECT_TRUE(survivor.active());
    }
    // The event's storage is gone: ending the subscription must not touch it (ASan would tell).
    EXPECT_FALSE(survivor.active());
    survivor.Reset();
}

}  // namespace
}  // namespace eng
