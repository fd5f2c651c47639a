/*
 * Checks how FieldReader turns the decoded fields of a Form into values, and how it reports the
 * ones it refuses. The parameterised suites send one field per case through Form::Parse and then
 * through a single reader call. The plain tests read several fields with one reader, which keeps
 * the name of the first refused field.
 */
#include "server/src/field_reader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vserver {
namespace {

// The value goes in as it stands, so a case must already hold its percent escapes. A text that the
// parser itself refuses makes value() throw.
Form OneField(std::string_view key, std::string_view encodedValue) {
    return Form::Parse(std::string(key) + "=" + std::string(encodedValue)).value();
}

struct ScoreCase {
    const char* name;
    const char* text;
    std::optional<double> score;  // nothing: refused
};

class ScoreFieldTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreFieldTest, ReadsOnlyFinitePlausibleDistances) {
    const Form form = OneField("userScore", GetParam().text);
    FieldReader fields(form);
    const double score = fields.Score("userScore");
    EXPECT_EQ(fields.ok(), GetParam().score.has_value());
    if (GetParam().score) {
        EXPECT_DOUBLE_EQ(score, *GetParam().score);
        // -0.0 compares equal to 0.0, so only the sign bit shows that "-0" became a plain zero.
        EXPECT_FALSE(std::signbit(score));
    } else {
        EXPECT_EQ(fields.firstBad(), "userScore");
    }
}

// %2B is the plus of the exponent, since a bare + would decode to a space; the reader sees
// 1.234568E+05, which is 123456.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreFieldTest,
    testing::Values(ScoreCase{"Decimal", "12.5", 12.5}, ScoreCase{"Whole", "1", 1.0},
                    ScoreCase{"Exponent", "1.234568E%2B05", 123456.8}, ScoreCase{"NegativeZero", "-0", 0.0},
                    ScoreCase{"Maximum", "1000000", kMaxScore}, ScoreCase{"AboveMaximum", "1000000.1", std::nullopt},
                    ScoreCase{"Negative", "-0.5", std::nullopt}, ScoreCase{"NotANumber", "nan", std::nullopt},
                    ScoreCase{"Infinite", "inf", std::nullopt}, ScoreCase{"Overflow", "1e400", std::nullopt},
                    ScoreCase{"TrailingText", "12.5m", std::nullopt}, ScoreCase{"Comma", "12,5", std::nullopt},
                    ScoreCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    const char* encoded;
    bool accepted;
};

class TextFieldTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextFieldTest, AcceptsOnlyShortValidUtf8) {
    const Form form = OneField("userName", GetParam().encoded);
    FieldReader fields(form);
    fields.Text("userName", 4);
    EXPECT_EQ(fields.ok(), GetParam().accepted);
}

// The limit of 4 counts code points, not bytes: the four Chinese characters take 12 bytes and
// pass. %C0%AF is a slash in two bytes where one is enough, %ED%A0%80 encodes U+D800, and %E9%A3
// lacks its third byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFieldTest,
    testing::Values(TextCase{"Ascii", "Ann", true}, TextCase{"Empty", "", true},
                    TextCase{"FourChineseCodePoints", "%E9%A3%8E%E5%BA%A6%E7%BF%A9%E7%BF%A9", true},
                    TextCase{"FiveCodePoints", "abcde", false}, TextCase{"ControlCharacter", "a%0Ab", false},
                    TextCase{"NulByte", "a%00b", false}, TextCase{"LoneContinuationByte", "%80", false},
                    TextCase{"OverlongSlash", "%C0%AF", false}, TextCase{"Surrogate", "%ED%A0%80", false},
                    TextCase{"CutSequence", "%E9%A3", false}),
    [](const auto& info) { return std::string(info.param.name); });

// 12345 is above 9999, so Int answers 0 and the reader notes userHead. The short gameCode and the
// absent secret come later and must not replace that name.
TEST(FieldReaderTest, RemembersTheFirstBadOrMissingField) {
    const Form form = Form::Parse("userHead=12345&rankName=normal&gameCode=123").value();
    FieldReader fields(form);
    EXPECT_EQ(fields.Token("rankName", 32), "normal");
    EXPECT_EQ(fields.Int("userHead", 0, 9999), 0);
    fields.Digits("gameCode", 10);
    fields.Text("secret", 128);
    EXPECT_EQ(fields.firstBad(), "userHead");
}

// Optional excuses only absence: the missing head reads as empty text, while a platformType with a
// space in it is still refused.
TEST(FieldReaderTest, OptionalFieldMayBeMissingButNotBad) {
    const Form form = Form::Parse("platformType=qq%20x").value();
    FieldReader fields(form);
    EXPECT_EQ(fields.Text("head", 10, FieldReader::Presence::Optional), "");
    EXPECT_TRUE(fields.ok());
    fields.Token("platformType", 16, FieldReader::Presence::Optional);
    EXPECT_EQ(fields.firstBad(), "platformType");
}

}  // namespace
}  // namespace vserver
