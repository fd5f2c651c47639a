#include <gtest/gtest.h>

#include "ZTSDKPackage/Scripts/SDKFramework/Params/ZTParamsData.h"

namespace zt {
namespace {

TEST(ParamsDataTest, TheLocalCopyReadsBackAsItWasWritten) {
    ZTParamsData data;
    data.code = 3;
    data.dataCount = 2;
    data.message = "fine";
    data.dataList = {{"ShowBanner", "1", "on"}, {"名字", "值", ""}};
    const auto back = ParseParamsData(ParamsDataToJson(data));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->code, 3);
    EXPECT_EQ(back->dataCount, 2);
    EXPECT_EQ(back->message, "fine");
    ASSERT_EQ(back->dataList.size(), 2u);
    EXPECT_EQ(back->dataList[1].name, "名字");
    EXPECT_EQ(back->dataList[1].value, "值");
}

TEST(ParamsDataTest, ABadMemberCostsOnlyThatMember) {
    const auto data = ParseParamsData(
        R"({"code":"x","dataCount":9999999999,"message":1,"dataList":[5,{"name":"A","value":2},{"name":"B","value":"b"}]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->code, 0);
    EXPECT_EQ(data->dataCount, 0);
    EXPECT_EQ(data->message, "");
    ASSERT_EQ(data->dataList.size(), 2u);
    EXPECT_EQ(data->dataList[0].name, "A");
    EXPECT_EQ(data->dataList[0].value, "") << "a value that is not text";
    EXPECT_EQ(data->dataList[1].value, "b");
    const auto noList = ParseParamsData(R"({"code":0})");
    ASSERT_TRUE(noList) << "a reply without a list is an empty list";
    EXPECT_TRUE(noList->dataList.empty());
    for (const char* text : {"", "[]", "3", "{"}) EXPECT_FALSE(ParseParamsData(text)) << text;
}

TEST(ParamsDataTest, ALookupByValueUsesTheValuesName) {
    EXPECT_EQ(ZTParamsTypeName(ZTParamsType::QKVersion), "QKVersion");
    EXPECT_EQ(ZTParamsTypeName(ZTParamsType::Video_Facebook), "Video_Facebook");
    EXPECT_EQ(ZTParamsTypeName(ZTParamsType::VerifyMode), "VerifyMode");
    EXPECT_EQ(ZTParamsTypeName(static_cast<ZTParamsType>(15)), "");
}

}  // namespace
}  // namespace zt
