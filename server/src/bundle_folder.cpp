/*
 * Answers requests for files below one folder. Opening stores the folder's canonical path; a
 * request's path is then checked as text, resolved through links and compared with that root
 * before the file is read whole into the reply. A path refused on the way gives the same 404 as a
 * missing file, while 500 is kept for a file that was found but could not be served.
 */
#include "server/src/bundle_folder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "server/src/server_log.h"

namespace vserver {
namespace fs = std::filesystem;
namespace {

Reply Missing() {
    return Reply{404, "not found", "text/plain"};
}

// Only plain relative names: no empty, "." or ".." part, no backslash, no control character.
bool IsPlainRelativePath(std::string_view path) {
    if (path.size() > 1024) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // Besides "a//b", an empty part catches an empty path, a trailing slash and a leading one.
        // The last matters most: joining an absolute path to the root would replace the root.
        if (part.empty() || part == "." || part == "..") return false;
        if (std::any_of(part.begin(), part.end(),
                        [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 0x20; })) {
            return false;
        }
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// Compares whole path parts, so "/srv/ab" is not inside "/srv/a", and the root is not inside
// itself. Both paths must be canonical.
bool IsInside(const fs::path& candidate, const fs::path& root) {
    const auto [rootEnd, candidateAt] = std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootEnd == root.end() && candidateAt != candidate.end();
}

}  // namespace

std::optional<BundleFolder> BundleFolder::Open(const fs::path& folder) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error || !fs::is_directory(root, error)) {
        LogLine("bundles: no folder " + folder.string());
        return std::nullopt;
    }
    return BundleFolder(root);
}

std::optional<fs::path> BundleFolder::Resolve(std::string_view relativePath) const {
    // With an empty root the join would give a path relative to the working directory, so it is
    // refused first.
    if (root_.empty() || !IsPlainRelativePath(relativePath)) return std::nullopt;
    std::error_code error;
    // Links are followed, then the real place must still be inside the folder.
    const fs::path file = fs::canonical(root_ / fs::path(relativePath), error);
    if (error || !IsInside(file, root_) || !fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

Reply BundleFolder::File(std::string_view relativePath) const {
    const std::optional<fs::path> file = Resolve(relativePath);
    if (!file) return Missing();
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*file, error);
    if (error || size > kMaxFileBytes) {
        LogLine("bundles: a file is too large to serve");
        return Reply{500, "file too large", "text/plain"};
    }
    std::ifstream stream(*file, std::ios::binary);
    std::ostringstream bytes;
    if (stream) bytes << stream.rdbuf();
    // Copying an empty file sets the failure flag on bytes, not on stream, so an empty file is
    // still a 200.
    if (!stream) {
        LogLine("bundles: cannot read a file");
        return Reply{500, "cannot read the file", "text/plain"};
    }
    const bool isJson = file->extension() == ".json";
    return Reply{200, bytes.str(), isJson ? "application/json; charset=utf-8" : "application/octet-stream"};
}

}  // namespace vserver
