/*
 * Builds the full unit list from the kind table first, then lets the JSON text switch on units it
 * finds by service name, so the text can never add, remove or reorder units. ReadConfigData
 * supplies the text or falls back to the plain defaults. ApplyConfigText parses it and hands the
 * elements of "allState" one by one to ApplyUnit, which changes the list in place.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKConfigReader.h"

#include <nlohmann/json.hpp>
#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKDefine.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"

namespace zt::SDKConfigReader {
namespace {

// Table order decides, not the position in the text: with the themes, "Ads_Share" gives Share,
// because Share's entry comes before that of Ads. The search is case-sensitive.
template <class Enum, std::size_t N>
Enum FirstNamedIn(std::string_view text, const std::array<NamedValue<Enum>, N>& table, Enum none) {
    for (const NamedValue<Enum>& entry : table) {
        if (entry.value != none && text.find(entry.name) != std::string_view::npos) return entry.value;
    }
    return none;
}

// Cuts the five characters of ".json", so "SDKConfig.json" becomes "Configs/SDKConfig". The
// constant must keep that ending: a name shorter than five characters would wrap the subtraction
// and make erase throw.
std::string ConfigResourcePath() {
    std::string name(SDKDefine::SDK_CONFIG_FILE_NAME);
    name.erase(name.size() - std::string_view(".json").size());
    return std::string(SDKDefine::SDK_CONFIG_FILE_PATH) + "/" + name;
}

void LogBadValue(const std::string& unit, std::string_view key) {
    eng::Log::Warning("SDKConfig: \"" + unit + "\" \"" + std::string(key) + "\" 不是 true 或 false，已忽略");
}

// The switch's value when the file gives a bool; otherwise the unit keeps its own.
void ReadSwitch(const nlohmann::json& unit, const std::string& name, std::string_view key, SDKUnitState& target,
                void (SDKUnitState::*set)(bool)) {
    const auto it = unit.find(key);
    // An absent key is normal and stays silent; only a value of the wrong type is logged.
    if (it == unit.end()) return;
    if (!it->is_boolean()) return LogBadValue(name, key);
    (target.*set)(it->get<bool>());
}

// Entries only ever switch a unit on: a later entry with "selected" false does not undo an earlier
// true one. An unselected entry returns before its format switches are read, and an unknown name
// runs through the loop without effect.
void ApplyUnit(const nlohmann::json& unit, SDKConfigData& defaults) {
    if (!unit.is_object()) return;
    const auto name = unit.find("sdkName");
    const auto selected = unit.find("selected");
    if (name == unit.end() || !name->is_string() || selected == unit.end()) return;
    // get_ref throws on any other type, so the string check above has to come first.
    const std::string& sdkName = name->get_ref<const std::string&>();
    if (!selected->is_boolean()) return LogBadValue(sdkName, "selected");
    if (!selected->get<bool>()) return;
    for (SDKUnitState& state : defaults.allState) {
        if (state.sdkName != sdkName) continue;
        state.setSelected(true);
        if (state.sdkTheme != SDKPackageTheme::Ads) return;
        ReadSwitch(unit, sdkName, "bannerSelected", state, &SDKUnitState::setBannerSelected);
        ReadSwitch(unit, sdkName, "interSelected", state, &SDKUnitState::setInterSelected);
        ReadSwitch(unit, sdkName, "videoSelected", state, &SDKUnitState::setVideoSelected);
        return;
    }
}

}  // namespace

SDKPackageType GetSDKPackageType(std::string_view text) {
    return FirstNamedIn(text, kSDKPackageTypes, SDKPackageType::Unidentify);
}

SDKPackageTheme GetSDKPackageTheme(std::string_view text) {
    return FirstNamedIn(text, kSDKPackageThemes, SDKPackageTheme::Unidentify);
}

SDKConfigData GetInitConfigData() {
    SDKConfigData data;
    for (const NamedValue<SDKPackageType>& type : kSDKPackageTypes) {
        if (type.value == SDKPackageType::Unidentify) continue;
        // "Ads_TouTiaoAds" splits at 3 into theme "Ads" and name "TouTiaoAds". A kind without an
        // underscore would give npos, and its whole name would serve as both.
        const std::size_t split = type.name.find('_');
        const std::string_view theme = type.name.substr(0, split);
        data.allState.emplace_back(GetSDKPackageTheme(theme), std::string(type.name),
                                   std::string(type.name.substr(split + 1)));
    }
    return data;
}

SDKConfigData ApplyConfigText(std::string_view text) {
    SDKConfigData data = GetInitConfigData();
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the error branch below.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    const auto units = file.is_object() ? file.find("allState") : file.end();
    if (!file.is_object() || units == file.end() || !units->is_array()) {
        eng::Log::Error("SDKConfig: 配置文件格式错误，不启用任何服务");
        return data;
    }
    for (const nlohmann::json& unit : *units) ApplyUnit(unit, data);
    return data;
}

SDKConfigData ReadConfigData(eng::Resources& resources) {
    const auto asset = resources.Load<eng::TextAsset>(ConfigResourcePath());
    // A missing resource gives the defaults without a log line, unlike a malformed one.
    if (!asset) return GetInitConfigData();
    return ApplyConfigText(asset->text);
}

}  // namespace zt::SDKConfigReader
