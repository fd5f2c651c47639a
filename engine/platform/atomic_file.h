#pragma once
// Whole-file reads and crash-safe whole-file writes: a crash, a full disk or a missing permission
// never leaves a half-written target behind.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Writes bytes to a temporary file in the target's folder, flushes it to disk and renames it over
// path. On failure returns false after one log line; the old file (if any) is left untouched and
// the temporary file is removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole content of the file, or nullopt when it cannot be opened or read (no log line: a
// missing file is often expected).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace eng
