#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace vs {

// What a reward pays, for achievements, daily missions and chests alike.
enum class RewardType : std::int32_t { Coin = 1, Diamond = 2, Role = 3, Rope = 4 };

// A currency reward times its multiple (2 after a doubling video), stopping at the largest amount.
inline int RewardAmount(int reward, int multiple) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{reward} * multiple, std::numeric_limits<int>::max()));
}

}  // namespace vs
