/*
 * Checks that ranking replies are read leniently: a member of the wrong type or range falls back
 * to its default, while text that is no JSON object gives no group at all.
 */
#include <gtest/gtest.h>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/RankingData.h"

namespace zt {
namespace {

TEST(RankingDataTest, EntriesKeepTheirOrderAndABadMemberCostsOnlyThatMember) {
    const auto group = ParseRankingDataGrounp(R"({"code":"0","msg":"ok","content":[
        {"ztUdid":"a","rank":1,"userHead":2,"userName":"Ann","userScore":12.5},
        7,
        {"ztUdid":"b","rank":"2","userHead":99999999999,"userName":null,"userScore":1e300}]})");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->code, "0");
    EXPECT_EQ(group->msg, "ok");
    // Of the three items the bare 7 is dropped, so b moves up to index 1.
    ASSERT_EQ(group->content.size(), 2u) << "an entry that is not an object is skipped";
    EXPECT_EQ(group->content[0].ztUdid, "a");
    EXPECT_EQ(group->content[0].rank, 1);
    EXPECT_EQ(group->content[0].userHead, 2);
    EXPECT_EQ(group->content[0].userName, "Ann");
    EXPECT_FLOAT_EQ(group->content[0].userScore, 12.5f);
    EXPECT_EQ(group->content[1].ztUdid, "b");
    EXPECT_EQ(group->content[1].rank, 0) << "a rank given as text";
    EXPECT_EQ(group->content[1].userHead, 0) << "beyond 32 bits";
    EXPECT_EQ(group->content[1].userName, "");
    // 1e300 is far above the largest float, about 3.4e38, and must give 0 rather than infinity.
    EXPECT_EQ(group->content[1].userScore, 0.0f) << "beyond a float";
}

TEST(RankingDataTest, TextThatIsNotAnObjectIsNoGroup) {
    for (const char* text : {"", "[]", "null", "{"}) EXPECT_FALSE(ParseRankingDataGrounp(text)) << text;
    const auto empty = ParseRankingDataGrounp(R"({"code":1,"content":{}})");
    ASSERT_TRUE(empty);
    // A numeric code is taken as its text, and content that is not an array counts as empty.
    EXPECT_EQ(empty->code, "1");
    EXPECT_TRUE(empty->content.empty());
}

}  // namespace
}  // namespace zt
