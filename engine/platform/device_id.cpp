/*
 * Keeps one random id per data folder. The stored file is read and checked first, and a new id is
 * drawn only when that yields no valid one. Whether the new id is also written depends on why the
 * read gave nothing.
 */
#include "engine/platform/device_id.h"

#include <algorithm>
#include <random>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace eng {

namespace {

constexpr std::size_t kDeviceIdLength = 32;

// Not the game's seeded generator: the id must differ between installations whatever the seed.
std::string NewDeviceId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(kDeviceIdLength, '0');
    for (char& c : id) c = kHex[digit(entropy)];
    return id;
}

// Drops the newline that is written after the id, and any carriage return, since validation
// demands exactly 32 characters.
std::string_view TrimLineEnd(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

bool IsValidDeviceId(std::string_view text) {
    return text.size() == kDeviceIdLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string LoadOrCreateDeviceId(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kDeviceIdFile;
    RemoveStaleTemporaryFiles(file);
    const FileContent stored = ReadFileContent(file);
    if (stored.status == FileContent::Status::Read) {
        std::string_view id = TrimLineEnd(stored.bytes);
        if (IsValidDeviceId(id)) return std::string(id);
        Log::Warning("device id in " + file.string() + " is not valid; creating a new one");
    }
    std::string id = NewDeviceId();
    // A file that exists but cannot be read may still hold a good id, so this returns before the
    // write that would replace it.
    if (stored.status == FileContent::Status::Unreadable) {
        Log::Warning("cannot read the device id in " + file.string() + " (" + stored.problem +
                     "); a new one for this run only, the file stays as it is");
        return id;
    }
    // Reached when the file is missing or its content was rejected. A failed write still returns a
    // usable id, but a later run will not find it.
    if (!WriteFileAtomically(file, id + "\n")) Log::Warning("device id kept for this run only");
    return id;
}

}  // namespace eng
