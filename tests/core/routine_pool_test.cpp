#include "engine/core/routine_pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace eng {
namespace {

struct Reuse {
    const char* name;
    std::size_t freed, taken;
    bool sameBlock;
};

// A routine's frame or state freed is the next one of its size class; other sizes never get it.
class RoutinePoolReuse : public ::testing::TestWithParam<Reuse> {};

TEST_P(RoutinePoolReuse, FreedBlockGoesToTheSameSizeClassOnly) {
    const Reuse& c = GetParam();
    void* freed = routine_pool::Allocate(c.freed);
    std::memset(freed, 0xab, c.freed);
    routine_pool::Release(freed, c.freed);
    void* taken = routine_pool::Allocate(c.taken);
    std::memset(taken, 0xcd, c.taken);  // the whole size asked for is usable
    EXPECT_EQ(taken == freed, c.sameBlock);
    routine_pool::Release(taken, c.taken);
    if (taken != freed) routine_pool::Release(routine_pool::Allocate(c.freed), c.freed);
}

INSTANTIATE_TEST_SUITE_P(Core, RoutinePoolReuse,
                         ::testing::Values(Reuse{"same_size", 200, 200, true},
                                           Reuse{"smaller_in_the_class", 250, 193, true},
                                           Reuse{"next_class_up", 100, 200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
