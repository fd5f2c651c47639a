#include "engine/resources/player_prefs.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/data_folder.h"
#include "engine/resources/json_fields.h"

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Section names in the order of the Value alternatives.
constexpr const char* kSections[] = {"int", "float", "string"};

template <class T, class Values>
std::optional<std::string> ReadSection(const json& file, std::size_t section, Values& values) {
    const json* entries = FindField(file, kSections[section]);
    if (!entries) return std::nullopt;
    if (!entries->is_object()) return std::string("\"") + kSections[section] + "\" is not an object";
    for (const auto& [key, value] : entries->items()) {
        T converted{};
        if (!ConvertJson(value, converted))
            return std::string("\"") + kSections[section] + "\" entry \"" + key + "\" has the wrong type";
        values.insert_or_assign(key, converted);
    }
    return std::nullopt;
}

// The first free "<file>.corrupt-<n>".
fs::path AsideName(const fs::path& file) {
    std::error_code ignored;
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        if (!fs::exists(candidate, ignored)) return candidate;
    }
}

}  // namespace

PlayerPrefs::PlayerPrefs(fs::path dataFolder) : file_(std::move(dataFolder) / kFileName) {
    Load();
}

void PlayerPrefs::Load() {
    std::error_code ignored;
    if (!fs::exists(file_, ignored)) return;
    std::optional<std::string> text = ReadFile(file_);
    if (!text) {
        Log::Error("PlayerPrefs: cannot read " + file_.string() + "; starting empty");
        return;
    }
    std::optional<std::string> problem;
    const json file = json::parse(*text, nullptr, false);
    if (file.is_discarded())
        problem = "not valid JSON";
    else if (!file.is_object())
        problem = "not a JSON object";
    if (!problem) problem = ReadSection<int>(file, 0, values_);
    if (!problem) problem = ReadSection<float>(file, 1, values_);
    if (!problem) problem = ReadSection<std::string>(file, 2, values_);
    if (!problem) return;

    values_.clear();
    const fs::path aside = AsideName(file_);
    std::error_code error;
    fs::rename(file_, aside, error);
    Log::Error("PlayerPrefs: " + file_.string() + " is corrupt (" + *problem + "); " +
               (error ? "could not move it aside (" + error.message() + ")" : "kept it as " + aside.string()) +
               " and started empty");
}

template <class T>
T PlayerPrefs::Get(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void PlayerPrefs::Set(std::string_view key, Value value) {
    if (auto it = values_.find(key); it != values_.end()) {
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirty_ = true;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void PlayerPrefs::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PlayerPrefs::Save() {
    if (!dirty_) return true;
    json file = json::object();
    for (const char* section : kSections) file[section] = json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&file, &key, &value](const auto& v) { file[kSections[value.index()]][key] = v; }, value);
    }
    // Strings typed by the player may not be valid UTF-8: replace such bytes rather than throw.
    const std::string text = file.dump(2, ' ', false, json::error_handler_t::replace);
    if (!EnsureFolder(file_.parent_path()) || !WriteFileAtomically(file_, text)) return false;
    dirty_ = false;
    return true;
}

}  // namespace eng
