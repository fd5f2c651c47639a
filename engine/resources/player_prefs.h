#pragma once
// Preferences by key, as the engine the game was written for keeps them: int, float and string
// values held in memory, written to "prefs.json" in the data folder by Save.
//
// A key holds one type at a time; setting another type replaces it. Reading a key as a type it
// does not hold returns the default, as that engine does: GetFloat of a key set with SetInt gives
// the default, not the int converted (and the other way round); HasKey is true for any type.
//
// File format: {"int": {"key": 1}, "float": {"key": 0.5}, "string": {"key": "text"}}.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/background_writer.h"

namespace eng {

class PlayerPrefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Loads dataFolder/prefs.json when it exists. A file that is not a JSON object is moved aside to
    // "prefs.json.corrupt-<n>" (the first free n) with a log line, and the prefs start empty; an
    // entry that is not a valid value is skipped with a log line and the others load. A file that
    // cannot be read (or moved aside) is never overwritten: saving stays off for the session.
    explicit PlayerPrefs(std::filesystem::path dataFolder);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    // A NaN or an infinity is refused with a log line: the key keeps its value.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file (atomically) when anything changed since the last load or Save; true when
    // the file is up to date, false after a log line when it could not be written.
    bool Save();
    // Save without waiting for the disk, for saves during a frame: the file is written on a worker
    // (the latest snapshot wins) and a failure is logged by the next save. Save and the destructor
    // wait for that write first, so the two kinds never race. False when saving is off.
    bool SaveInBackground();
    const std::filesystem::path& filePath() const { return file_; }
    bool savingDisabled() const { return !savingDisabledReason_.empty(); }
    const std::string& savingDisabledReason() const { return savingDisabledReason_; }

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);
    void Load();
    void DisableSaving(const std::string& reason);
    std::string FileText() const;
    // False, with a log line, when saving is off.
    bool SavingAllowed() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    std::string savingDisabledReason_;
    std::unique_ptr<BackgroundWriter> writer_;  // made by the first background save
};

}  // namespace eng
