#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "ZTSDKPackage/Scripts/SDKFramework/Params/ZTParamsData.h"

namespace zt {
namespace {

// The enumerator of a value as the compiler spells it in this function's signature
// ("... V = zt::ZTParamsType::ShowBanner ..."); empty for a value that no enumerator has.
template <ZTParamsType V>
constexpr std::string_view Declared() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view scope = "ZTParamsType::";
    const std::size_t at = signature.find(scope);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = signature.substr(at + scope.size());
    const std::size_t end = rest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_");
    return rest.substr(0, end);
}

template <std::size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> DeclaredNames(std::index_sequence<I...>) {
    return {Declared<static_cast<ZTParamsType>(I)>()...};
}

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

// Against the declaration itself, past its last value too: a value added without a name, a
// name misspelt, or two names in each other's place show here.
TEST(ParamsDataTest, ALookupByValueUsesTheValuesName) {
    const auto declared = DeclaredNames(std::make_index_sequence<32>{});
    for (std::size_t i = 0; i < declared.size(); ++i) {
        EXPECT_EQ(ZTParamsTypeName(static_cast<ZTParamsType>(i)), declared[i]) << "value " << i;
    }
    EXPECT_EQ(ZTParamsTypeName(static_cast<ZTParamsType>(-1)), "");
}

}  // namespace
}  // namespace zt
