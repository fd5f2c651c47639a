#include "app/resource_roots.h"

#include <system_error>

namespace vs {

namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : executable.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> DefaultResourceRoots() {
    const std::filesystem::path executableFolder = ExecutableFolder();
    std::filesystem::path resources = VINESWING_RESOURCES;
    std::error_code error;
    if (!std::filesystem::is_directory(resources, error)) resources = executableFolder / "resources";
    return {resources, executableFolder / "generated"};
}

}  // namespace vs
