#include "engine/core/event.h"

#include <gtest/gtest.h>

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
    t = e.Subscribe([&] {
        ++calls;
        e.Unsubscribe(t);
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace eng
