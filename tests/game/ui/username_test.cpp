#include "game/ui/username.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <string_view>

#include "engine/ui/utf8.h"
#include "game/progress/player_name.h"

namespace vs {
namespace {

bool IsLatinLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
bool IsAccentedLatin(char32_t c) {
    return IsLatinLetter(c) || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}
bool IsCyrillic(char32_t c) {
    return c >= 0x400 && c <= 0x4FF;
}
bool IsHangul(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}
bool IsHanzi(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}

// Every character of the name passes: a name put in the wrong pool shows in the wrong script.
bool WrittenIn(std::string_view name, const std::function<bool(char32_t)>& script) {
    for (std::size_t pos = 0; pos < name.size();) {
        if (!script(eng::DecodeUtf8(name, pos))) return false;
    }
    return !name.empty();
}

// Opponents of one match never share a name, and a drawn name is one the player could keep.
TEST(Username, EachPoolHasItsSizeOfDistinctNamesInItsScript) {
    const struct {
        const char* pool;
        std::span<const char* const> names;
        std::size_t size;
        std::function<bool(char32_t)> script;
    } pools[] = {
        {"Chinese", Username::chineseName(), 104, IsHanzi},
        {"English", Username::englishName(), 100, IsLatinLetter},
        {"French", Username::frenchName(), 59, IsAccentedLatin},
        {"Russian", Username::russianName(), 59, IsCyrillic},
        {"Japanese", Username::japaneseName(), 50, IsLatinLetter},
        {"Korean", Username::koreanName(), 46, IsHangul},
    };
    for (const auto& p : pools) {
        SCOPED_TRACE(p.pool);
        EXPECT_EQ(p.names.size(), p.size);
        std::set<std::string_view> seen;
        for (const std::string_view name : p.names) {
            EXPECT_TRUE(IsAcceptedPlayerName(name)) << name;
            EXPECT_TRUE(WrittenIn(name, p.script)) << name;
            EXPECT_TRUE(seen.insert(name).second) << name << " twice";
        }
    }
}

}  // namespace
}  // namespace vs
