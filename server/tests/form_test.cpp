/*
 * Checks how Form::Parse splits and decodes form text, and which texts it refuses as a whole with
 * an empty optional.
 */
#include "server/src/form.h"

#include <gtest/gtest.h>

namespace vserver {
namespace {

TEST(FormTest, DecodesPercentEscapesAndPlusSigns) {
    // The text is split before it is decoded, so %26 and %3D become part of the value instead of
    // ending it. The && holds no field between its signs.
    const std::optional<Form> form = Form::Parse("userName=a%26b%3Dc+d&rankName=normal&&empty=&bare");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Get("userName"), "a&b=c d");
    EXPECT_EQ(form->Get("rankName"), "normal");
    EXPECT_EQ(form->Get("empty"), "");
    EXPECT_EQ(form->Get("bare"), "");
    EXPECT_FALSE(form->Get("missing"));
    EXPECT_EQ(Form::Parse("name=%E9%A3%8E")->Get("name"), "\xE9\xA3\x8E");
}

TEST(FormTest, EmptyTextIsAnEmptyForm) {
    const std::optional<Form> form = Form::Parse("");
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->Get(""));
}

struct RejectedCase {
    const char* name;
    std::string text;
};

class FormRejectsTest : public testing::TestWithParam<RejectedCase> {};

TEST_P(FormRejectsTest, Rejects) {
    EXPECT_FALSE(Form::Parse(GetParam().text));
}

// Each key is different, so the count is what gets refused and not a repeated key.
std::string ManyFields(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "k" + std::to_string(i) + "=v&";
    return text;
}

// Keys are compared after decoding: %55 is U, so zt%55did repeats ztUdid. The TooLong text is two
// bytes over the limit, because of its a= prefix.
INSTANTIATE_TEST_SUITE_P(Cases, FormRejectsTest,
                         testing::Values(RejectedCase{"RepeatedKey", "ztUdid=a&ztUdid=b"},
                                         RejectedCase{"RepeatedKeyOnceEncoded", "ztUdid=a&zt%55did=b"},
                                         RejectedCase{"EscapeCutShort", "a=%4"}, RejectedCase{"EscapeAtTheEnd", "a=%"},
                                         RejectedCase{"EscapeNotHex", "a=%zz"}, RejectedCase{"EmptyKey", "=value"},
                                         RejectedCase{"TooManyFields", ManyFields(Form::kMaxFields + 1)},
                                         RejectedCase{"TooLong", "a=" + std::string(Form::kMaxBytes, 'x')}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vserver
