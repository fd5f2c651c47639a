/*
 * Tests each requested output path without creating or opening anything, and stops at the first
 * that fails, screenshots before trace and report.
 */
#include "app/output_files.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace vs {

namespace {

// Why the file could not be written, or empty.
std::string Unwritable(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return "it is a folder";
    // A bare name such as "run.json" has no parent path, so the current folder is tested.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, error)) return "no folder '" + folder.string() + "'";
    if (::access(folder.c_str(), W_OK) != 0) return "folder '" + folder.string() + "' is not writable";
    // A file that already exists needs write permission itself; a new one needs only its folder's.
    if (std::filesystem::exists(file, error) && ::access(file.c_str(), W_OK) != 0) return "the file is read-only";
    return {};
}

bool Check(const char* option, const std::filesystem::path& file, std::string& error) {
    // An empty path means the option was not given, so there is nothing to check.
    if (file.empty()) return true;
    const std::string why = Unwritable(file);
    if (why.empty()) return true;
    error = std::string("cannot write ") + option + " file '" + file.string() + "': " + why;
    return false;
}

}  // namespace

bool CheckOutputFiles(const CommandLine& options, std::string& error) {
    for (const eng::ScreenshotRequest& shot : options.engine.screenshots) {
        if (!Check("--screenshot", shot.file, error)) return false;
    }
    return Check("--trace", options.traceFile, error) && Check("--report", options.reportFile, error);
}

}  // namespace vs
