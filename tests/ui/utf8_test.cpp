/*
 * Checks that the UTF-8 helpers cut and decode strings by code point rather than by byte, with
 * one-, three- and four-byte characters and a broken sequence.
 */
#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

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
