#pragma once
// Helpers for the resources tests: a scratch folder and a log recorder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace eng::resources_test {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vs-resources-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    // Writes text to a file below the folder, creating its folders.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view text) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

// Records every log line while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::SetSink(std::move(previous_)); }

    const std::vector<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    // All lines joined, for failure messages.
    std::string Text() const {
        std::string text;
        for (const std::string& line : lines_) text += line + "\n";
        return text;
    }

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace eng::resources_test
