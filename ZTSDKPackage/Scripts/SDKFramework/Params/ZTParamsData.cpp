/*
 * Converts the parameter list between JSON text and structs, and maps the known enum values to
 * their names. Reading is lenient below the top level, where absent or mistyped members fall back
 * to defaults, and writing uses the same keys, so saved text can be read back by the same parser.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Params/ZTParamsData.h"

#include <array>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/JsonRead.h"

namespace zt {

std::optional<ZTParamsData> ParseParamsData(std::string_view text) {
    std::optional<nlohmann::json> parsed = JsonRead::Parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    ZTParamsData data;
    data.code = JsonRead::Int32(*parsed, "code").value_or(0);
    // Taken as sent: it is not compared with the number of entries actually read.
    data.dataCount = JsonRead::Int32(*parsed, "dataCount").value_or(0);
    data.message = JsonRead::String(*parsed, "message").value_or("");
    const nlohmann::json* list = JsonRead::Member(*parsed, "dataList");
    // An object without a usable list still counts as a success with no entries; only text that is
    // not an object gives null.
    if (!list || !list->is_array()) return data;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) continue;
        data.dataList.emplace_back(JsonRead::String(entry, "name").value_or(""),
                                   JsonRead::String(entry, "value").value_or(""),
                                   JsonRead::String(entry, "remark").value_or(""));
    }
    return data;
}

std::string ParamsDataToJson(const ZTParamsData& data) {
    nlohmann::json list = nlohmann::json::array();
    for (const ZTParamUnit& unit : data.dataList) {
        list.push_back({{"name", unit.name}, {"value", unit.value}, {"remark", unit.remark}});
    }
    const nlohmann::json object = {
        {"code", data.code}, {"dataCount", data.dataCount}, {"message", data.message}, {"dataList", std::move(list)}};
    return JsonRead::Dump(object);
}

std::string_view ZTParamsTypeName(ZTParamsType type) {
    // Indexed by the enum's number, so the order must match ZTParamsType: 11 gives "ShowBanner". A
    // new enum value needs its name at the same position.
    static constexpr std::array<std::string_view, 15> kNames = {
        "QKVersion",      "QKIrate",      "QKBug",          "QKAdgame",        "Inter_EngineAds",
        "Inter_Admob",    "Inter_Vungle", "Inter_Facebook", "Video_EngineAds", "Video_Vungle",
        "Video_Facebook", "ShowBanner",   "InterCount",     "MiniProgram",     "VerifyMode"};
    // A negative value becomes a huge unsigned index, so the single bound check below covers both
    // ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace zt
