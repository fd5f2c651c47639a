// Any JSON value, and each entry of an object or array, converted to every field type; an int
// read from a number must be that number.
#include <cstdlib>

#include "engine/resources/json_fields.h"
#include "tests/support/fuzz_input.h"

namespace {

void ConvertToEveryType(const nlohmann::json& value) {
    bool flag = false;
    (void)eng::ConvertJson(value, flag);
    int whole = 0;
    if (eng::ConvertJson(value, whole) && value.get<double>() != whole) std::abort();
    float number = 0;
    (void)eng::ConvertJson(value, number);
    std::string text;
    (void)eng::ConvertJson(value, text);
    eng::Vec2 pair;
    (void)eng::ConvertJson(value, pair);
    eng::Vec3 triple;
    (void)eng::ConvertJson(value, triple);
    eng::Color color;
    (void)eng::ConvertJson(value, color);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = eng::fuzz::Json(data, size);
    if (json.is_discarded()) return 0;
    ConvertToEveryType(json);
    if (!json.is_structured()) return 0;
    for (const auto& [key, value] : json.items()) {
        if (json.is_object() && eng::FindField(json, key) == nullptr && !value.is_null()) std::abort();
        ConvertToEveryType(value);
    }
    return 0;
}
