/*
 * Keeps typed preferences in one in-memory map and mirrors them to a JSON file with one section
 * per type. The constructor loads the file straight into values_; setters and deletes then change
 * the map and raise dirty_, which both kinds of save test and clear. Saving is switched off when
 * the existing file could be neither read nor moved aside, so that its contents are not
 * overwritten.
 */
#include "engine/resources/player_prefs.h"

#include <cmath>
#include <limits>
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

// JSON has no NaN or infinity (they would be written as null), and a float entry must fit a float.
bool ReadEntry(const json& value, float& out) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // The range is tested on the double, before narrowing: 1e39 is finite there but above the
    // largest float, about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
}
// Serves int and string; for a float, overload resolution prefers the plain function above.
template <class T>
bool ReadEntry(const json& value, T& out) {
    return ConvertJson(value, out);
}

// A bad entry, or a section that is not an object, costs only itself: one log line each.
template <class T, class Values>
void ReadSection(const json& file, std::size_t section, Values& values, const fs::path& source) {
    const json* entries = FindField(file, kSections[section]);
    if (!entries) return;
    const std::string where = "PlayerPrefs: " + source.string() + ": \"" + kSections[section] + "\"";
    if (!entries->is_object()) {
        Log::Error(where + " is not an object; its values are skipped");
        return;
    }
    // Entries go into the map directly, not through Set, so loading does not raise dirty_. A key
    // present in two sections ends up with the one read last: "a" under both "int" and "string"
    // becomes the string.
    for (const auto& [key, value] : entries->items()) {
        T converted{};
        if (ReadEntry(value, converted))
            values.insert_or_assign(key, converted);
        else
            Log::Error(where + " entry \"" + key + "\" is " + value.dump() + ", not a valid value; skipped");
    }
}

// The first free "<file>.corrupt-<n>".
fs::path AsideName(const fs::path& file) {
    // With an error code, exists returns false on failure instead of throwing, so the loop ends
    // there and the rename in Load decides.
    std::error_code ignored;
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        if (!fs::exists(candidate, ignored)) return candidate;
    }
}

}  // namespace

PlayerPrefs::PlayerPrefs(fs::path dataFolder) : file_(std::move(dataFolder) / kFileName) {
    RemoveStaleTemporaryFiles(file_);
    Load();
}

void PlayerPrefs::Load() {
    const FileContent content = ReadFileContent(file_);
    if (content.status == FileContent::Status::Missing) return;
    // Unlike a missing file, an unreadable one may hold good data that a later save would replace,
    // so saving goes off.
    if (content.status == FileContent::Status::Unreadable) {
        return DisableSaving("cannot read " + file_.string() + " (" + content.problem + ")");
    }
    // The false turns exceptions off: bad syntax gives a discarded value, which is not an object
    // and falls through to the corrupt branch.
    const json file = json::parse(content.bytes, nullptr, false);
    if (file.is_object()) {
        // Each index must match both the type's place in Value and its name in kSections, because
        // FileText picks the section by the variant's index.
        ReadSection<int>(file, 0, values_, file_);
        ReadSection<float>(file, 1, values_, file_);
        ReadSection<std::string>(file, 2, values_, file_);
        return;
    }
    const std::string problem = file.is_discarded() ? "not valid JSON" : "not a JSON object";
    const fs::path aside = AsideName(file_);
    std::error_code error;
    fs::rename(file_, aside, error);
    if (error) {
        // The damaged file is still in place here, and a save would destroy the only copy.
        return DisableSaving(file_.string() + " is corrupt (" + problem + ") and could not be moved aside (" +
                             error.message() + ")");
    }
    Log::Error("PlayerPrefs: " + file_.string() + " is corrupt (" + problem + "); kept it as " + aside.string() +
               " and started empty");
}

void PlayerPrefs::DisableSaving(const std::string& reason) {
    // The reason doubles as the flag, since savingDisabled() tests whether it is empty; it must
    // therefore never be set to an empty text.
    savingDisabledReason_ = reason;
    Log::Error("PlayerPrefs: " + reason + "; starting empty and not saving, so the file stays as it is");
}

template <class T>
T PlayerPrefs::Get(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the key holds another type, which leads to the default just as a
    // missing key does.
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
    // The conversion makes T std::string, which is an alternative of Value; std::string_view is
    // not.
    return Get(key, std::string(defaultValue));
}

void PlayerPrefs::Set(std::string_view key, Value value) {
    if (auto it = values_.find(key); it != values_.end()) {
        // Variants are equal only when they hold the same type, so int 1 over float 1 counts as a
        // change, while storing an equal value again causes no write.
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
    // A stored NaN would also never equal itself, so Set would see a change each time.
    if (!std::isfinite(value)) {
        Log::Error("PlayerPrefs: \"" + std::string(key) + "\" cannot hold " + std::to_string(value) +
                   "; kept its previous value");
        return;
    }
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

std::string PlayerPrefs::FileText() const {
    json file = json::object();
    for (const char* section : kSections) file[section] = json::object();
    for (const auto& entry : values_) {
        // The active alternative's index names the section, so 0.5f under "volume" lands in
        // file["float"]["volume"]. A float widens to JSON's double exactly.
        std::visit([&file, &entry](const auto& v) { file[kSections[entry.second.index()]][entry.first] = v; },
                   entry.second);
    }
    // Strings typed by the player may not be valid UTF-8: replace such bytes rather than throw.
    return file.dump(2, ' ', false, json::error_handler_t::replace);
}

bool PlayerPrefs::SavingAllowed() const {
    if (savingDisabled()) Log::Error("PlayerPrefs: not saved: " + savingDisabledReason_);
    return !savingDisabled();
}

bool PlayerPrefs::Save() {
    // This comes before the dirty_ test because SaveInBackground clears dirty_ on submitting, when
    // its write may still be under way.
    if (writer_) writer_->Flush();
    if (!dirty_) return true;
    if (!SavingAllowed()) return false;
    // A failure leaves dirty_ set, so the next save tries again.
    if (!EnsureFolder(file_.parent_path()) || !WriteFileAtomically(file_, FileText())) return false;
    dirty_ = false;
    return true;
}

bool PlayerPrefs::SaveInBackground() {
    if (!dirty_) return true;
    if (!SavingAllowed()) return false;
    if (!writer_) writer_ = std::make_unique<BackgroundWriter>(file_);
    // The text is built here on the calling thread, so the worker does not read values_. A change
    // made after this raises dirty_ again and the next call submits a new snapshot.
    writer_->Submit(FileText());
    dirty_ = false;
    return true;
}

}  // namespace eng
