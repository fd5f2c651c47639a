#pragma once
// Whole-file reads and crash-safe whole-file writes: a crash, a full disk or a missing permission
// never leaves a half-written target behind.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// What a read found. A file that exists but cannot be read must never be replaced: it may hold
// everything the player has.
struct FileContent {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::string bytes;    // when Read
    std::string problem;  // when Unreadable: why, for a log line
};

// Reads the whole file. Never blocks on a FIFO or a device: anything but a regular file is
// Unreadable.
FileContent ReadFileContent(const std::filesystem::path& path);

// The whole content of the file, or nullopt when it is missing or cannot be read (no log line: a
// missing file is often expected).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes bytes to a temporary file beside the target, flushes it to disk and renames it over the
// target, readable and writable by the user alone. A symbolic link is followed: its target is
// replaced and the link stays. On failure the old file (if any) is left untouched, the temporary
// file is removed, and the problem is returned.
std::optional<std::string> TryWriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// TryWriteFileAtomically that logs its problem in one line and returns false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that writes of path left behind when their process died.
void RemoveStaleTemporaryFiles(const std::filesystem::path& path);

}  // namespace eng
