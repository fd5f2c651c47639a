/*
 * Loads a list of named values from a server and answers lookups by name from memory. Awake starts
 * the load, and HandleReply ends it whichever way it goes: a readable reply is kept and saved to
 * the preferences store, while an empty or unreadable one falls back to the saved copy. Lookups
 * all go through Find on the list in paramsData_, so their answers can change once the reply is
 * in.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Params/ZTParamManager.h"

#include <charconv>
#include <string>
#include <utility>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/HttpUtils.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/platform/platform.h"
#include "engine/resources/player_prefs.h"

namespace zt {

namespace {

// Optional sign and surrounding blanks; nothing else.
std::optional<int> ReadInt(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    // Trims both ends: " +42 " becomes "+42", then "42" once the plus is dropped. "+-5" keeps its
    // plus, so the parse below rejects it.
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars takes '-' but not '+'; one sign only.
    if (text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops at the letter and gives null, and "3000000000"
    // gives null because it does not fit an int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void LogMissing(std::string_view name, std::string_view defaultValue) {
    std::string line = "在线参数列表中无该值=>";
    line += name;
    line += " 使用默认值:";
    line += defaultValue;
    eng::Log::Info(line);
}

}  // namespace

ZTParamManager* ZTParamManager::existing() { return eng::Scene::ActivePart<ZTParamManager>(); }

void ZTParamManager::Awake() {
    scene().Claim<ZTParamManager>(*this);
    // Only an object without a parent is marked to outlive scene loads; a child is left to its
    // parent's lifetime.
    if (!transform().parent()) scene().DontDestroyOnLoad(gameObject());
    InitialParams();
}

eng::PlayerPrefs* ZTParamManager::prefs() const {
    return scene().Service<eng::PlayerPrefs>();
}

void ZTParamManager::InitialParams() {
    const auto urls = ParamsDefine::ConfiguredServer(scene().Service<eng::Platform>());
    // An empty reply stands for "no server", so the saved copy is loaded through the same path as
    // a failed fetch.
    if (!urls) {
        HandleReply({});
        return;
    }
    // The lambda holds a bare this, so it is tied to Life(), and the reply is moved to the main
    // thread because HandleReply changes paramsData_ without a lock.
    HttpUtils::AsyncHttpGet(
        urls->ZTPARAMS_URL, {},
        HttpUtils::ReplyOnMainThread(eng::Guarded(Life(), [this](const std::string& reply) { HandleReply(reply); })));
}

void ZTParamManager::HandleReply(const std::string& reply) {
    if (reply.empty()) {
        paramsData_ = GetParamsFromLocal();
    } else if (std::optional<ZTParamsData> fetched = ParseParamsData(reply)) {
        paramsData_ = std::move(fetched);
        // Saved only after a successful parse, so an unreadable reply never overwrites the last
        // good copy.
        SaveParamsToLocal(*paramsData_);
    } else {
        eng::Log::Error("转换Json格式失败:" + reply);
        paramsData_ = GetParamsFromLocal();
    }
    if (!paramsData_) return;
    std::string line = "获取在线参数:";
    for (const ZTParamUnit& unit : paramsData_->dataList) line += " || " + unit.name + " : " + unit.value;
    eng::Log::Info(line);
}

const ZTParamUnit* ZTParamManager::Find(std::string_view name) const {
    if (!paramsData_) return nullptr;
    for (const ZTParamUnit& unit : paramsData_->dataList) {
        if (unit.name == name) return &unit;
    }
    return nullptr;
}

std::string ZTParamManager::GetParam(std::string_view name, std::string_view defaultValue) const {
    if (const ZTParamUnit* unit = Find(name)) return unit->value;
    LogMissing(name, defaultValue);
    return std::string(defaultValue);
}

std::string ZTParamManager::GetParam(ZTParamsType type, std::string_view defaultValue) const {
    return GetParam(ZTParamsTypeName(type), defaultValue);
}

int ZTParamManager::GetParam_Int(std::string_view name, int defaultValue) const {
    const ZTParamUnit* unit = Find(name);
    if (!unit) {
        LogMissing(name, std::to_string(defaultValue));
        return defaultValue;
    }
    // A value that is present but not a number is logged as an error, unlike an absent name, which
    // is only logged as information. An empty value counts as malformed too.
    if (const std::optional<int> value = ReadInt(unit->value)) return *value;
    eng::Log::Error("在线参数格式错误=>" + std::string(name) + ":" + unit->value +
                    " 使用默认值:" + std::to_string(defaultValue));
    return defaultValue;
}

int ZTParamManager::GetParam_Int(ZTParamsType type, int defaultValue) const {
    return GetParam_Int(ZTParamsTypeName(type), defaultValue);
}

std::optional<ZTParamsData> ZTParamManager::GetParamsFromLocal() const {
    // Without a store the text stays empty and takes the same null path as a store with nothing
    // saved.
    const eng::PlayerPrefs* store = prefs();
    const std::string text = store ? store->GetString(ParamsDefine::ZTPARAMS_SAVE_STRING) : std::string();
    if (text.empty()) return std::nullopt;
    return ParseParamsData(text);
}

void ZTParamManager::SaveParamsToLocal(const ZTParamsData& data) {
    eng::PlayerPrefs* store = prefs();
    if (!store) return;
    store->SetString(ParamsDefine::ZTPARAMS_SAVE_STRING, ParamsDataToJson(data));
    store->SaveInBackground();
}

}  // namespace zt
