#include "game/progress/player_name.h"

#include <gtest/gtest.h>

#include <string>

namespace vs {
namespace {

std::string Repeat(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// The limits are in code points, so a name of 32 characters fits in any script.
TEST(PlayerName, AcceptsWhatTheServerTakes) {
    const struct {
        std::string name;
        bool accepted;
    } cases[] = {
        {"", true},
        {"Swinger", true},
        {"荡秋千的猴", true},
        {"Сергей", true},
        {"하은 Mia 😀", true},
        {Repeat("a", kPlayerNameLength), true},
        {Repeat("a", kPlayerNameLength + 1), false},
        {Repeat("风", kPlayerNameLength), true},
        {Repeat("风", kPlayerNameLength + 1), false},
        {Repeat("😀", kPlayerNameLength), true},
        {Repeat("😀", kPlayerNameLength + 1), false},
        {"Ann\nLee", false},
        {"Ann\tLee", false},
        {std::string("Ann\0", 4), false},
        {"Ann\x7F", false},
        {"Ann\xC2\x85", false},  // NEL, a C1 control
        {"Ann\xC3", false},      // cut off
        {"\xC0\xAF", false},     // overlong
        {"\xED\xA0\x80", false}, // a surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsAcceptedPlayerName(c.name), c.accepted) << c.name;
    }
}

}  // namespace
}  // namespace vs
