#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

struct Utf8Case {
    std::string text;
    std::string withoutLast;
    std::string firstTwo;
};

const Utf8Case kUtf8Cases[] = {
    {"", "", ""},
    {"abc", "ab", "ab"},
    {"风度翩翩", "风度翩", "风度"},
    {"a好b", "a好", "a好"},
    {"😀x", "😀", "😀x"},
    // A cut-off sequence counts byte by byte.
    {"a\xE4\xBD", "a\xE4", "a\xE4"},
};

TEST(UIUtf8, CountsAndCutsByCodePoint) {
    for (const Utf8Case& c : kUtf8Cases) {
        std::string popped = c.text;
        Utf8PopBack(popped);
        EXPECT_EQ(popped, c.withoutLast) << c.text;
        // The helper yields a byte count, so "a好b" cut to two code points keeps 1 + 3 = 4 bytes.
        EXPECT_EQ(c.text.substr(0, Utf8PrefixBytes(c.text, 2)), c.firstTwo) << c.text;
    }
}

// Each code point's start, walked forward and back; a cut-off sequence is walked byte by byte.
TEST(UIUtf8, StepsOverWholeCodePoints) {
    const struct {
        std::string text;
        std::vector<std::size_t> starts;
    } cases[] = {
        {"", {0}},
        {"ab", {0, 1, 2}},
        {"风a😀度", {0, 3, 4, 8, 11}},
        {"a\xE4\xBD", {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8Length(c.text), c.starts.size() - 1);
        for (std::size_t i = 0; i < c.starts.size(); ++i) {
            const std::size_t next = i + 1 < c.starts.size() ? c.starts[i + 1] : c.text.size();
            const std::size_t previous = i > 0 ? c.starts[i - 1] : 0;
            EXPECT_EQ(Utf8NextBoundary(c.text, c.starts[i]), next) << "from " << c.starts[i];
            EXPECT_EQ(Utf8PreviousBoundary(c.text, c.starts[i]), previous) << "from " << c.starts[i];
        }
    }
}

TEST(UIUtf8, PlainTextLineIsWellFormedShortAndFreeOfControls) {
    const struct {
        std::string text;
        std::size_t maxCodePoints;
        bool plain;
    } cases[] = {
        {"", 0, true},
        {"Ann Lee", 7, true},
        {"Ann Lee", 6, false},
        {"风度翩翩", 4, true},
        {"风度翩翩", 3, false},
        {"😀", 1, true},
        {"Ren\xC3\xA9" "e", 5, true},  // é, two bytes, one code point
        {"\xF4\x8F\xBF\xBF", 1, true},  // U+10FFFF, the last code point
        {"a\tb", 8, false},
        {"a\nb", 8, false},
        {std::string("a\0b", 3), 8, false},
        {"a\x7F", 8, false},
        {"a\xC2\x85", 8, false},  // U+0085, a C1 control
        {"a\xC2\x9F", 8, false},
        {"a\xC2\xA0", 8, true},  // U+00A0, just past C1
        {"\xC3\x28", 8, false},   // a lead byte without its continuation
        {"\xA9", 8, false},        // a stray continuation byte
        {"\xE4\xBD", 8, false},   // cut off
        {"\xC0\xAF", 8, false},   // overlong '/'
        {"\xE0\x80\xAF", 8, false},
        {"\xED\xA0\x80", 8, false},  // a surrogate
        {"\xF4\x90\x80\x80", 8, false},  // past U+10FFFF
        {"\xFF", 8, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainTextLine(c.text, c.maxCodePoints), c.plain) << c.text << " within " << c.maxCodePoints;
    }
}

TEST(UIUtf8, DecodesCodePoints) {
    const std::string text = "A雷😀";
    std::size_t pos = 0;
    EXPECT_EQ(DecodeUtf8(text, pos), U'A');
    EXPECT_EQ(DecodeUtf8(text, pos), U'雷');
    EXPECT_EQ(DecodeUtf8(text, pos), U'😀');
    // The three calls must have moved pos by 1 + 3 + 4 = 8 bytes.
    EXPECT_EQ(pos, text.size());
}

}  // namespace
}  // namespace eng
