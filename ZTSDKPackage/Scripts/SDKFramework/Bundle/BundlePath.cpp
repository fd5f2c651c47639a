/*
 * Checks a bundle member name component by component before joining it to the folder. It works on
 * the text alone and does not look at the disk, so symbolic links are left to the caller.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/BundlePath.h"

#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/SDKBundleUpdate.h"

namespace zt {

std::optional<std::filesystem::path> BundleMemberPath(const std::filesystem::path& folder, std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name == SDKBundleUpdate::VERSION_FILE) {
        return std::nullopt;
    }
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is seen: "ui/" gives "ui", then an empty
    // part at position 3, and is refused. "ui/a.txt" gives "ui" and "a.txt", then start becomes 9,
    // past the size of 8, and the loop ends.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        start = end + 1;
    }
    return folder / std::filesystem::path(std::string(name));
}

}  // namespace zt
