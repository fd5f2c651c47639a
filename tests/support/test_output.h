#pragma once
// Where tests leave pictures to be looked at: a folder inside the build tree, so that runs of
// different builds never share or litter a fixed system path.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace vs::testing {

// The file's path under the test output folder; its folder exists.
inline std::filesystem::path TestOutputFile(std::string_view name) {
    const std::filesystem::path file = std::filesystem::path(VINESWING_TEST_OUTPUT) / name;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return file;
}

}  // namespace vs::testing
