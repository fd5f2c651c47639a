/*
 * Turns the text of a ranking reply into records, dropping what does not fit instead of failing
 * the whole list. ParseRankingDataGrounp checks the outer object and walks its entries, and
 * ReadEntry fills one record from each through JsonRead.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Service/RankingData.h"

#include "ZTSDKPackage/Scripts/SDKFramework/Service/JsonRead.h"

namespace zt {

namespace {
RankingData ReadEntry(const nlohmann::json& entry) {
    RankingData data;
    data.ztUdid = JsonRead::String(entry, "ztUdid").value_or("");
    data.rank = JsonRead::Int32(entry, "rank").value_or(0);
    data.userHead = JsonRead::Int32(entry, "userHead").value_or(0);
    data.userName = JsonRead::String(entry, "userName").value_or("");
    data.userScore = JsonRead::Float(entry, "userScore").value_or(0.0f);
    return data;
}
}  // namespace

std::optional<RankingDataGrounp> ParseRankingDataGrounp(std::string_view text) {
    std::optional<nlohmann::json> parsed = JsonRead::Parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    RankingDataGrounp group;
    // Read as scalar text because the code may come as a string or a number.
    if (const nlohmann::json* code = JsonRead::Member(*parsed, "code")) group.code = JsonRead::ScalarText(*code);
    group.msg = JsonRead::String(*parsed, "msg").value_or("");
    const nlohmann::json* content = JsonRead::Member(*parsed, "content");
    if (content && content->is_array()) {
        for (const nlohmann::json& entry : *content) {
            // A skipped entry leaves no gap: an object, a 5 and another object give two records,
            // so positions can differ from the reply's.
            if (entry.is_object()) group.content.push_back(ReadEntry(entry));
        }
    }
    return group;
}

}  // namespace zt
