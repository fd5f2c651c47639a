// Any bytes as SDKConfig.json. Whatever the file says, the reader answers the full list of known
// units, each under its own kind, and selects only units the file names as selected.
#include <cstdlib>
#include <set>
#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKConfigReader.h"
#include "tests/support/fuzz_input.h"

namespace {

// The names of the units the input selects with a true "selected".
std::set<std::string> SelectedInInput(const nlohmann::json& file) {
    std::set<std::string> names;
    if (!file.is_object() || !file.contains("allState") || !file["allState"].is_array()) return names;
    for (const nlohmann::json& unit : file["allState"]) {
        if (!unit.is_object()) continue;
        const auto name = unit.find("sdkName");
        const auto selected = unit.find("selected");
        if (name != unit.end() && name->is_string() && selected != unit.end() && *selected == true) {
            names.insert(name->get<std::string>());
        }
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = eng::fuzz::Text(data, size);
    const zt::SDKConfigData read = zt::SDKConfigReader::ApplyConfigText(text);
    const zt::SDKConfigData defaults = zt::SDKConfigReader::GetInitConfigData();
    if (read.allState.size() != defaults.allState.size()) std::abort();
    const std::set<std::string> selected = SelectedInInput(nlohmann::json::parse(text, nullptr, false));
    for (std::size_t i = 0; i < read.allState.size(); ++i) {
        const zt::SDKUnitState& unit = read.allState[i];
        const zt::SDKUnitState& plain = defaults.allState[i];
        const bool sameUnit =
            unit.sdkName == plain.sdkName && unit.sdkType == plain.sdkType && unit.sdkTheme == plain.sdkTheme;
        if (!sameUnit) std::abort();
        if (unit.selected() && !selected.count(unit.sdkName)) std::abort();
        const bool switchesUntouched = unit.bannerSelected() && unit.interSelected() && unit.videoSelected();
        if (!switchesUntouched && (!unit.selected() || unit.sdkTheme != zt::SDKPackageTheme::Ads)) std::abort();
    }
    return 0;
}
