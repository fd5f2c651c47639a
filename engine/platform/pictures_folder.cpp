#include "engine/platform/pictures_folder.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/atomic_file.h"
#include "engine/platform/data_folder.h"

namespace eng {
namespace {

// A user-dirs file is a few lines; anything larger is not one.
constexpr std::size_t kMostBytes = 64 * 1024;
constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
constexpr std::string_view kHome = "$HOME";

std::filesystem::path ConfigFolder(const Environment& environment) {
    if (auto xdg = environment("XDG_CONFIG_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) return *xdg;
    return HomeFolder(environment) / ".config";
}

// The folder a line names, if it is the pictures line and names one as the format allows.
std::optional<std::filesystem::path> PicturesIn(std::string_view line, const Environment& environment) {
    if (!line.starts_with(kKey)) return std::nullopt;
    line.remove_prefix(kKey.size());
    const std::size_t quote = line.find('"');
    if (quote == std::string_view::npos) return std::nullopt;
    const std::string_view value = line.substr(0, quote);
    if (value == kHome) return HomeFolder(environment);
    if (value.starts_with(kHome) && value[kHome.size()] == '/') {
        return HomeFolder(environment) / value.substr(kHome.size() + 1);
    }
    if (std::filesystem::path(value).is_absolute()) return std::filesystem::path(value);
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> PicturesFolderIn(std::string_view userDirs, const Environment& environment) {
    for (std::size_t start = 0; start < userDirs.size();) {
        const std::size_t end = std::min(userDirs.find('\n', start), userDirs.size());
        if (auto folder = PicturesIn(userDirs.substr(start, end - start), environment)) return folder;
        start = end + 1;
    }
    return std::nullopt;
}

std::filesystem::path ResolvePicturesFolder(const Environment& environment) {
    const std::filesystem::path file = ConfigFolder(environment) / "user-dirs.dirs";
    // Sized before it is read: a file that is not a few lines is not read at all.
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (!error && bytes <= kMostBytes) {
        if (const std::optional<std::string> dirs = ReadFile(file)) {
            if (auto folder = PicturesFolderIn(*dirs, environment)) return *folder;
        }
    }
    return HomeFolder(environment) / "Pictures";
}

}  // namespace eng
