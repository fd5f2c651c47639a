#pragma once
// The bundle server's files: the list "bundle_list.json" and every file it names, served from one
// folder. A path that would leave the folder (through "..", an absolute path or a link pointing
// outside) is answered like a missing file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "server/src/reply.h"

namespace vserver {

class BundleFolder {
public:
    // Files larger than this are refused rather than read into memory.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

    // No folder: every file is missing.
    BundleFolder() = default;
    // Nothing when the folder does not exist.
    static std::optional<BundleFolder> Open(const std::filesystem::path& folder);

    // The file's bytes, or 404.
    Reply File(std::string_view relativePath) const;

private:
    explicit BundleFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // The file inside the folder that the path names, if there is one.
    std::optional<std::filesystem::path> Resolve(std::string_view relativePath) const;

    std::filesystem::path root_;  // canonical; empty without a folder
};

}  // namespace vserver
