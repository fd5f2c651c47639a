// Any bytes as prefs.json. Whatever loaded must survive a save and a reload unchanged: the file
// written is never one the next launch sets aside as corrupt.
#include <cstdlib>

#include "engine/resources/player_prefs.h"
#include "tests/support/fuzz_input.h"

namespace {

constexpr std::string_view kMarker = "fuzz.marker";

// The keys the input names in any section, to compare the two loads by.
std::vector<std::string> NamedKeys(const nlohmann::json& json) {
    std::vector<std::string> keys;
    if (!json.is_object()) return keys;
    for (const auto& section : json) {
        if (!section.is_object()) continue;
        for (const auto& [key, value] : section.items()) keys.push_back(key);
    }
    return keys;
}

bool SameValue(const eng::PlayerPrefs& a, const eng::PlayerPrefs& b, const std::string& key) {
    // Two different defaults tell a stored value from a missing one.
    return a.GetInt(key, 1) == b.GetInt(key, 1) && a.GetInt(key, 2) == b.GetInt(key, 2) &&
           a.GetString(key, "1") == b.GetString(key, "1") && a.GetString(key, "2") == b.GetString(key, "2") &&
           (a.GetFloat(key, 1) == b.GetFloat(key, 1) || a.GetFloat(key, 1) != a.GetFloat(key, 1)) &&
           a.HasKey(key) == b.HasKey(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const eng::fuzz::ScratchFolder folder("vs-prefs-fuzz");
    const std::filesystem::path& path = folder.Empty();
    folder.Write(eng::PlayerPrefs::kFileName, eng::fuzz::Text(data, size));
    eng::PlayerPrefs loaded(path);
    loaded.SetInt(kMarker, 7);
    if (!loaded.Save()) std::abort();
    const eng::PlayerPrefs reloaded(path);
    if (reloaded.GetInt(kMarker) != 7) std::abort();
    for (const std::string& key : NamedKeys(eng::fuzz::Json(data, size))) {
        if (!SameValue(loaded, reloaded, key)) std::abort();
    }
    return 0;
}
