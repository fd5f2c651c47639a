/*
 * Checks how HttpUtils turns fields into form text, masks that text for the log and encodes paths.
 * Forms and paths differ in how they write a space.
 */
#include <gtest/gtest.h>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/HttpUtils.h"

namespace zt {
namespace {

TEST(FormTextTest, PairsKeepTheirOrderAndEveryValueStaysOneValue) {
    struct Case {
        HttpUtils::FormFields fields;
        const char* text;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
        {{{"userName", "a&b=c"}}, "userName=a%26b%3Dc"},
        {{{"name", "two words"}}, "name=two+words"},
        {{{"name", "李"}}, "name=%E6%9D%8E"},
        {{{"k y", "v+1"}}, "k+y=v%2B1"},
        {{{"empty", ""}}, "empty="},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpUtils::GetDicStringFormat(c.fields), c.text) << c.text;
}

TEST(FormTextTest, TheLoggedFormHidesTheSecret) {
    const HttpUtils::FormFields fields{{"ztUdid", "acc"}, {"secret", "hush"}};
    // Only the logged text is masked; the text to send keeps the real value.
    EXPECT_EQ(HttpUtils::FormTextForLog(fields), "ztUdid=acc&secret=***");
    EXPECT_EQ(HttpUtils::GetDicStringFormat(fields), "ztUdid=acc&secret=hush");
}

TEST(FormTextTest, APathKeepsItsSlashesAndEncodesTheRest) {
    // A space becomes %20 here, because + means a space only in form text.
    EXPECT_EQ(HttpUtils::EncodePath("a/b c.txt"), "a/b%20c.txt");
    EXPECT_EQ(HttpUtils::EncodePath("李/x?y#z"), "%E6%9D%8E/x%3Fy%23z");
}

}  // namespace
}  // namespace zt
