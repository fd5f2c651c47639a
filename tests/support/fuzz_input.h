#pragma once
// What every libFuzzer harness shares: the input as text or JSON, a scratch folder for loaders
// that read a file, and a silent log. Include it in the harness's one source file only: it
// defines the fuzzer's start-up hook.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "engine/core/log.h"

namespace eng::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The loaders only ever see parsed JSON (a file that does not parse is refused before them), so
// input that is not JSON is discarded: the parser is the library's, not ours.
inline nlohmann::json Json(const std::uint8_t* data, std::size_t size) {
    return nlohmann::json::parse(data, data + size, nullptr, false);
}

// A folder of this process, emptied before every input so that files set aside by one input
// (a broken save, corrupt prefs) never reach the next.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view harness)
        : path_(std::filesystem::temp_directory_path() /
                (std::string(harness) + "-" + std::to_string(::getpid()))) {}
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Empty() const {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        std::filesystem::create_directories(path_);
        return path_;
    }
    std::filesystem::path Write(std::string_view name, std::string_view text) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        return file;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace eng::fuzz

// A line per input to stderr would slow the fuzzer to a crawl; the lines are still formatted.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    return 0;
}
