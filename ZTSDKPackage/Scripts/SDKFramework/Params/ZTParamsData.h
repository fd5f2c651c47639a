#pragma once
// The online-parameter list: the server's reply and the local copy have this JSON shape,
// {"code": 0, "dataCount": 2, "message": "", "dataList": [{"name": "", "value": "", "remark": ""}]}.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

struct ZTParamUnit {
    ZTParamUnit() = default;
    ZTParamUnit(std::string name, std::string value, std::string remark)
        : name(std::move(name)), value(std::move(value)), remark(std::move(remark)) {}

    std::string name;  // matched exactly
    std::string value;
    std::string remark;
};

struct ZTParamsData {
    std::int32_t code = 0;
    std::int32_t dataCount = 0;
    std::string message;
    std::vector<ZTParamUnit> dataList;
};

// Null when the text is not a JSON object. A member of the wrong type (or a number out of the
// 32-bit range) keeps its default, an entry that is not an object is skipped; the rest stays.
std::optional<ZTParamsData> ParseParamsData(std::string_view text);
std::string ParamsDataToJson(const ZTParamsData& data);

// Names known to the game; a lookup by value uses the value's name.
enum class ZTParamsType : std::int32_t {
    QKVersion = 0,
    QKIrate = 1,
    QKBug = 2,
    QKAdgame = 3,
    Inter_EngineAds = 4,
    Inter_Admob = 5,
    Inter_Vungle = 6,
    Inter_Facebook = 7,
    Video_EngineAds = 8,
    Video_Vungle = 9,
    Video_Facebook = 10,
    ShowBanner = 11,
    InterCount = 12,
    MiniProgram = 13,
    VerifyMode = 14,
};

// The value's name ("ShowBanner"); empty for a value outside the list.
std::string_view ZTParamsTypeName(ZTParamsType type);

}  // namespace zt
