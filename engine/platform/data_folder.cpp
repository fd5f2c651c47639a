/*
 * Picks the data folder from an override, the environment or the user's home, in that order, and
 * creates it on request. Environment variables come through the injected lookup, while the
 * password database is asked directly.
 */
#include "engine/platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/log.h"

namespace eng {

namespace {

constexpr const char* kFolderName = "vineswing";

}  // namespace

std::filesystem::path HomeFolder(const Environment& environment) {
    // An empty HOME counts as unset; otherwise the result would be a path relative to the working
    // directory.
    if (auto home = environment("HOME"); home && !home->empty()) return *home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

std::filesystem::path ResolveDataFolder(const std::filesystem::path& overrideFolder, const Environment& environment) {
    if (!overrideFolder.empty()) return overrideFolder;
    // An empty value is not absolute either, so it falls through to the home folder.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / kFolderName;
    }
    return HomeFolder(environment) / ".local" / "share" / kFolderName;
}

bool EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error, so the error code is tested and not the call's return value,
    // which is false when nothing was created.
    if (error || !std::filesystem::is_directory(folder)) {
        Log::Error("cannot create the data folder " + folder.string() + ": " +
                   (error ? error.message() : "not a folder"));
        return false;
    }
    return true;
}

}  // namespace eng
