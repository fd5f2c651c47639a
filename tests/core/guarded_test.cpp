#include "engine/core/guarded.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace eng {
namespace {

struct Owner {
    LifeToken life;
    int calls = 0;
    std::function<void(int)> Handler() {
        return Guarded(life, [this](int by) { calls += by; });
    }
};

TEST(GuardedTest, RunsWhileTheOwnerLivesThenDoesNothing) {
    auto owner = std::make_unique<Owner>();
    std::function<void(int)> callback = owner->Handler();
    callback(2);
    EXPECT_EQ(owner->calls, 2);
    owner.reset();
    callback(5);  // would write into freed memory if it ran (ASan)
}

}  // namespace
}  // namespace eng
